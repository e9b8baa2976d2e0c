// SPDX-License-Identifier: MIT
// The server's schema against a real PostgreSQL (the folder's test server):
// migrations run once, the roles are enforced by the server itself, every
// change leaves an audit row nobody can change, versions expose stale edits,
// other connections hear of changes, backups keep the last twenty.
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "server/ServerSchema.h"
#include "server/ServerUrl.h"

using namespace colorcard;

namespace {

const char* const kDatabase = "colorcard_schema_test";

}  // namespace

class ServerSchemaTest : public QObject {
    Q_OBJECT

    QString socketDir_;
    int connections_ = 0;

    QSqlDatabase session(const QString& user, const QString& database = QLatin1String(kDatabase)) {
        ServerUrl url;
        url.host = socketDir_;
        url.user = user;
        url.database = database;
        QSqlDatabase db =
            url.addDatabase(QStringLiteral("c%1").arg(++connections_), QStringLiteral("bench 1"));
        if (!db.open())
            qWarning() << "cannot connect as" << user << db.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("SET search_path = colorcard"));
        return db;
    }

    static QString exec(QSqlDatabase& db, const QString& sql) {
        QSqlQuery query(db);
        return query.exec(sql) ? QString() : query.lastError().text();
    }

    static QVariant scalar(QSqlDatabase& db, const QString& sql) {
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

private slots:
    void initTestCase() {
        socketDir_ = qEnvironmentVariable("COLORCARD_TEST_SERVER");
        if (!QFile::exists(socketDir_ + QStringLiteral("/.s.PGSQL.5432")))
            QSKIP("no PostgreSQL server for the tests (apt-get install postgresql)");
        QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")),
                 "the Qt PostgreSQL driver is missing (libqt5sql5-psql / libqt6sql6-psql)");
        QSqlDatabase admin = session(QStringLiteral("postgres"), QStringLiteral("postgres"));
        QVERIFY2(admin.isOpen(), qPrintable(admin.lastError().text()));
        QCOMPARE(exec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kDatabase)),
                 QString());
        QCOMPARE(exec(admin, QStringLiteral("CREATE DATABASE %1").arg(kDatabase)), QString());
        for (const char* login : {"alice", "bob"})
            exec(admin, QStringLiteral("CREATE ROLE %1 LOGIN").arg(QLatin1String(login)));
    }

    void migratesOnceInOrder() {
        QSqlDatabase db = session(QStringLiteral("postgres"));
        const ServerSchema::Result first = ServerSchema::migrate(db);
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(first.versionBefore, 0);
        QCOMPARE(first.versionAfter, ServerSchema::latestVersion());
        QVERIFY(ServerSchema::latestVersion() >= 3);
        QSqlDatabase second = session(QStringLiteral("postgres"));
        const ServerSchema::Result again = ServerSchema::migrate(second);
        QVERIFY(again.ok);
        QCOMPARE(again.versionBefore, again.versionAfter);
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM schema_version")).toInt(),
                 ServerSchema::migrationNames().size());
        QCOMPARE(exec(db, QStringLiteral("GRANT colorcard_operator TO alice")), QString());
        QCOMPARE(exec(db, QStringLiteral("GRANT colorcard_supervisor TO bob")), QString());
    }

    void rolesAreEnforcedByTheServer_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        const QString newLibrary = QStringLiteral(
            "INSERT INTO libraries (library_key, name) VALUES ('ColorCard9%1', 'Batch')");
        const QString comparison = QStringLiteral(
            "INSERT INTO comparisons (library_key, colour_key, delta_e, pass) "
            "VALUES ('k', 'c', 0.5, true)");
        QTest::newRow("operator reads") << "alice"
                                        << "SELECT * FROM libraries" << true;
        QTest::newRow("operator records") << "alice" << comparison << true;
        QTest::newRow("operator starts a lot")
            << "alice"
            << "INSERT INTO lots (name) VALUES ('Lot A')" << true;
        QTest::newRow("operator creates a library") << "alice" << newLibrary.arg(1) << false;
        QTest::newRow("operator sets a tolerance")
            << "alice"
            << "INSERT INTO tolerances (library_id, formula, tolerance_limit) "
               "SELECT id, 'de00', 1 FROM libraries LIMIT 1"
            << false;
        QTest::newRow("operator deletes history") << "alice"
                                                  << "DELETE FROM comparisons" << false;
        QTest::newRow("supervisor creates a library") << "bob" << newLibrary.arg(2) << true;
        QTest::newRow("supervisor records") << "bob" << comparison << true;
        QTest::newRow("supervisor writes the audit trail")
            << "bob"
            << "INSERT INTO audit_log (table_name, action) VALUES ('x', 'y')" << false;
        QTest::newRow("supervisor erases the audit trail") << "bob"
                                                           << "DELETE FROM audit_log" << false;
    }

    void rolesAreEnforcedByTheServer() {
        QFETCH(QString, user);
        QFETCH(QString, statement);
        QFETCH(bool, allowed);
        QSqlDatabase db = session(user);
        const QString error = exec(db, statement);
        QVERIFY2(error.isEmpty() == allowed, qPrintable(error));
        if (!allowed)
            QVERIFY2(error.contains(QLatin1String("permission denied")), qPrintable(error));
    }

    void changesAreAuditedAndVersioned() {
        QSqlDatabase bob = session(QStringLiteral("bob"));
        QCOMPARE(exec(bob, QStringLiteral("INSERT INTO libraries (library_key, name) VALUES "
                                          "('ColorCard5', 'Before')")),
                 QString());
        const qlonglong id =
            scalar(bob, QStringLiteral("SELECT id FROM libraries WHERE library_key = 'ColorCard5'"))
                .toLongLong();
        const int version =
            scalar(bob, QStringLiteral("SELECT version FROM libraries WHERE id = %1").arg(id))
                .toInt();
        // A colour added raises its library's version: a view read before is stale.
        QCOMPARE(
            exec(bob, QStringLiteral("INSERT INTO colours (library_id, colour_key, position, "
                                     "name, lab_l) VALUES (%1, 'ColorData1', 0, 'Red', '50.00')")
                          .arg(id)),
            QString());
        const QString rename =
            QStringLiteral("UPDATE libraries SET name = 'After' WHERE id = %1 AND version = %2");
        QSqlQuery stale(bob);
        QVERIFY(stale.exec(rename.arg(id).arg(version)));
        QCOMPARE(stale.numRowsAffected(), 0);
        QVERIFY(stale.exec(rename.arg(id).arg(version + 1)));
        QCOMPARE(stale.numRowsAffected(), 1);

        QSqlDatabase alice = session(QStringLiteral("alice"));
        QSqlQuery audit(alice);
        QVERIFY(audit.exec(
            QStringLiteral(
                "SELECT table_name, action, changed_by, bench, old_values->>'name', "
                "new_values->>'name', new_values->>'lab_l' FROM audit_log WHERE library_id = %1 "
                "ORDER BY id")
                .arg(id)));
        QStringList rows;
        while (audit.next()) {
            QStringList row;
            for (int i = 0; i < 7; ++i)
                row << audit.value(i).toString();
            rows << row.join(QLatin1Char('|'));
        }
        // The version raised by the colour is not a change of its own.
        QCOMPARE(rows, QStringList({"libraries|insert|bob|bench_1||Before|",
                                    "colours|insert|bob|bench_1||Red|50.00",
                                    "libraries|update|bob|bench_1|Before|After|"}));
        QVERIFY(!exec(alice, QStringLiteral("UPDATE audit_log SET changed_by = 'x'")).isEmpty());
    }

    void changesAreAnnounced() {
        QSqlDatabase listener = session(QStringLiteral("alice"));
        QStringList heard;
        QVERIFY(listener.driver()->subscribeToNotification(QStringLiteral("colorcard")));
        connect(listener.driver(),
                QOverload<const QString&, QSqlDriver::NotificationSource, const QVariant&>::of(
                    &QSqlDriver::notification),
                this,
                [&heard](const QString&, QSqlDriver::NotificationSource, const QVariant& payload) {
                    heard << payload.toString();
                });
        QSqlDatabase bob = session(QStringLiteral("bob"));
        QCOMPARE(exec(bob, QStringLiteral("INSERT INTO libraries (library_key, name) VALUES "
                                          "('ColorCard6', 'Heard')")),
                 QString());
        const QString id =
            scalar(bob, QStringLiteral("SELECT id FROM libraries WHERE library_key = 'ColorCard6'"))
                .toString();
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains(QStringLiteral("libraries:") + id), 1000);
    }

    void backupsKeepTheLastTwenty() {
        QSqlDatabase bob = session(QStringLiteral("bob"));
        for (int i = 0; i < 25; ++i)
            QCOMPARE(exec(bob, QStringLiteral("INSERT INTO library_backups (library_key, cause, "
                                              "library, colours) VALUES ('ColorCard7', 'edit %1', "
                                              "'{}', '[]')")
                                   .arg(i)),
                     QString());
        QCOMPARE(scalar(bob, QStringLiteral("SELECT count(*) || ' ' || min(cause) FROM "
                                            "library_backups WHERE library_key = 'ColorCard7'"))
                     .toString(),
                 QStringLiteral("20 edit 10"));
    }

    // colorcard-cli server init: creates, then finds the schema current; a
    // wrong address or an unreachable server is said in one line.
    void commandLineInit_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QString url =
            QStringLiteral("postgresql://%1@/colorcard_cli_test?host=") + socketDir_;
        QTest::newRow("creates") << url.arg("postgres") << 0 << "was 0)";
        QTest::newRow("current")
            << url.arg("postgres") << 0
            << QStringLiteral("version %1 (was %1)").arg(ServerSchema::latestVersion());
        QTest::newRow("not a server") << "/tmp/x.db" << 2 << "Not a PostgreSQL address";
        QTest::newRow("no such host")
            << "postgresql://postgres@/none?host=/nonexistent" << 1 << "Cannot connect";
    }

    void commandLineInit() {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(QString, said);
        if (QTest::currentDataTag() == QLatin1String("creates")) {
            QSqlDatabase admin = session(QStringLiteral("postgres"), QStringLiteral("postgres"));
            exec(admin, QStringLiteral("DROP DATABASE IF EXISTS colorcard_cli_test"));
            QCOMPARE(exec(admin, QStringLiteral("CREATE DATABASE colorcard_cli_test")), QString());
        }
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        env.remove(QStringLiteral("LC_ALL"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(COLORCARD_CLI),
                  {QStringLiteral("server"), QStringLiteral("init"), QStringLiteral("--url"), url});
        QVERIFY(cli.waitForFinished(60000));
        const QString output =
            QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(cli.exitCode(), status);
    }

    void addresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");  // empty: refused
        QTest::addColumn<QString>("shown");
        QTest::newRow("full") << "postgresql://qc:secret@lab-db:5433/colours?sslmode=require"
                              << "postgresql://qc@lab-db:5433/colours?sslmode=require"
                              << "qc@lab-db:5433/colours";
        QTest::newRow("short scheme, default port, database = user") << "postgres://qc@lab-db"
                                                                     << "postgresql://qc@lab-db/qc"
                                                                     << "qc@lab-db:5432/qc";
        QTest::newRow("socket directory") << "postgresql://qc@/colours?host=/run/postgresql"
                                          << "postgresql://qc@/colours?host=/run/postgresql"
                                          << "qc@/run/postgresql:5432/colours";
        QTest::newRow("unknown option") << "postgresql://qc@lab-db/c?password=x"
                                        << ""
                                        << "";
        QTest::newRow("a file") << "/home/qc/database.db"
                                << ""
                                << "";
    }

    void addresses() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        const std::optional<ServerUrl> url = ServerUrl::parse(text);
        QCOMPARE(url.has_value(), !kept.isEmpty());
        if (!url)
            return;
        QCOMPARE(url->withoutPassword(), kept);
        QCOMPARE(url->display(), shown);
        QCOMPARE(ServerUrl::parse(kept)->withoutPassword(), kept);
    }
};

QTEST_GUILESS_MAIN(ServerSchemaTest)
#include "tst_serverschema.moc"
