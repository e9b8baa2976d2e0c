// SPDX-License-Identifier: MIT
// The repository on a real PostgreSQL (the folder's test server) as several
// benches use it at once: stale edits refused, changes heard within a second,
// roles enforced by the server, a lost connection leaving nothing half
// written; and the command line's migrate and audit against it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "server/PgRepository.h"
#include "server/StoreLocation.h"
#include "store/ColorCardStore.h"
#include "store/QualityStore.h"
#include "tests/server/ServerCli.h"
#include "tests/support/SampleLibraries.h"
#include "tests/support/TestServer.h"

using namespace colorcard;

namespace {

const QString kReds = QStringLiteral("ColorCard1260513100000");

Colour colour(int n) {
    QStringList values{QString::number(40 + n), QStringLiteral("-1.50"), QStringLiteral("3")};
    while (values.size() < ColorColumns::ValueCount)
        values << QStringLiteral("0");
    Colour c = Colour::fromValues(QStringLiteral("colour %1").arg(n), values);
    c.id = QStringLiteral("ColorData%1260513100000").arg(n);
    return c;
}

Library library(const QString& id, int colours) {
    Library l;
    l.id = id;
    l.meterNumber = QStringLiteral("CM-1");
    l.name = QStringLiteral("Reds");
    for (int n = 1; n <= colours; ++n)
        l.colours << colour(n);
    return l;
}

}  // namespace

class PgRepositoryTest : public QObject {
    Q_OBJECT

    TestServer server_{QStringLiteral("colorcard_repository_server")};

private slots:
    void initTestCase() {
        if (!server_.available()) {
            QVERIFY2(!TestServer::required(),
                     "no test server, and COLORCARD_REQUIRE_SERVER is set");
            QSKIP("no PostgreSQL server for the tests (apt-get install postgresql)");
        }
        const QString error = server_.create();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void init() { QCOMPARE(server_.clear(), QString()); }

    // Two benches read the library; the first one's edit lands, the second
    // one's (made from what it read before) is refused and lands after a
    // reload: both edits are there, none lost.
    void staleEditIsRefused_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("rename") << "rename";
        QTest::newRow("add colours") << "colours";
        QTest::newRow("remove") << "remove";
    }
    void staleEditIsRefused() {
        QFETCH(QString, edit);
        PgRepository first(server_.open(QStringLiteral("supervisor")));
        PgRepository second(server_.open(QStringLiteral("supervisor")));
        Library reds = library(kReds, 2);
        QVERIFY2(first.addLibrary(reds), qPrintable(first.error()));
        const Library seenByFirst = *first.library(kReds);
        const Library seenBySecond = *second.library(kReds);
        QCOMPARE(seenBySecond.version, seenByFirst.version);

        QVERIFY(first.begin());
        QVERIFY(first.expectVersion(kReds, seenByFirst.version));
        QVERIFY(first.renameLibrary(kReds, QStringLiteral("Reds (first)"), QStringLiteral("d")));
        QVERIFY2(first.commit(), qPrintable(first.error()));

        const auto attempt = [&](LibraryRepository& bench, int version) {
            if (!bench.begin() || !bench.expectVersion(kReds, version))
                return false;
            QVector<Colour> more{colour(7)};
            const bool ok = edit == QLatin1String("rename")
                                ? bench.renameLibrary(kReds, QStringLiteral("Reds (second)"), {})
                            : edit == QLatin1String("colours") ? bench.addColours(kReds, more)
                                                               : bench.removeLibrary(kReds);
            return ok && bench.commit();
        };
        QVERIFY(!attempt(second, seenBySecond.version));
        QCOMPARE(second.failure(), LibraryRepository::Failure::Stale);
        QVERIFY(second.error().contains(kReds));
        second.rollback();
        QCOMPARE(first.library(kReds)->name, QStringLiteral("Reds (first)"));
        QCOMPARE(first.colours(kReds)->size(), 2);

        const Library reloaded = *second.library(kReds);
        QVERIFY(reloaded.version > seenBySecond.version);
        QVERIFY2(attempt(second, reloaded.version), qPrintable(second.error()));
        const Library now = *first.library(kReds);
        if (edit == QLatin1String("rename")) {
            QCOMPARE(now.name, QStringLiteral("Reds (second)"));
            QCOMPARE(now.description, QString());
        } else if (edit == QLatin1String("colours")) {
            QCOMPARE(now.name, QStringLiteral("Reds (first)"));
            QCOMPARE(now.count, QStringLiteral("3"));
        } else {
            QVERIFY(!now.isStored());
        }
    }

    // Another bench's commit reaches this one as changed() within a second,
    // without anyone asking; its own commit is told once, at the commit.
    void changesArriveWithinASecond() {
        PgRepository window(server_.open(QStringLiteral("operator")));
        PgRepository other(server_.open(QStringLiteral("supervisor")));
        QSignalSpy heard(&window, &LibraryRepository::changed);
        QSignalSpy own(&other, &LibraryRepository::changed);
        Library reds = library(kReds, 1);
        QVERIFY2(other.addLibrary(reds), qPrintable(other.error()));
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), 1, 1000);
        QTest::qWait(100);
        QCOMPARE(own.count(), 1);
        QCOMPARE(heard.count(), 1);
        QVERIFY(!window.checkForChanges());
    }

    // An operator reads everything and records comparisons; the standards
    // are the supervisor's, and the server itself refuses the rest.
    void rolesAreEnforced_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("add a library") << "add";
        QTest::newRow("rename") << "rename";
        QTest::newRow("tolerance") << "tolerance";
        QTest::newRow("remove") << "remove";
    }
    void rolesAreEnforced() {
        QFETCH(QString, change);
        PgRepository supervisor(server_.open(QStringLiteral("supervisor")));
        PgRepository operatorSide(server_.open(QStringLiteral("operator")));
        Library reds = library(kReds, 2);
        QVERIFY2(supervisor.addLibrary(reds), qPrintable(supervisor.error()));
        QVERIFY(supervisor.maySupervise());
        QVERIFY(!operatorSide.maySupervise());

        Library greens = library(QStringLiteral("ColorCard2260513100000"), 1);
        const bool done =
            change == QLatin1String("add")      ? operatorSide.addLibrary(greens)
            : change == QLatin1String("rename") ? operatorSide.renameLibrary(kReds, "x", "y")
            : change == QLatin1String("tolerance")
                ? operatorSide.setTolerance(kReds, Tolerance{DifferenceMethod::cie76(), 3})
                : operatorSide.removeLibrary(kReds);
        QVERIFY(!done);
        QCOMPARE(operatorSide.failure(), LibraryRepository::Failure::Denied);
        QVERIFY2(operatorSide.error().contains(QLatin1String("permission denied")),
                 qPrintable(operatorSide.error()));
        QCOMPARE(operatorSide.libraries()->size(), 1);
        QCOMPARE(operatorSide.library(kReds)->name, QStringLiteral("Reds"));
        QCOMPARE(*operatorSide.tolerance(kReds), Tolerance{});

        HistoryEntry entry;
        entry.libraryId = kReds;
        entry.colourId = reds.colours[0].id;
        entry.deltaE = 0.5;
        entry.pass = true;
        QVERIFY2(operatorSide.addHistory(entry), qPrintable(operatorSide.error()));
        QCOMPARE(supervisor.history(-1, kReds)->size(), 1);
    }

    // The connection goes in the middle of a large import: the error says the
    // server is unreachable, and nothing of the import is on the server.
    void serverGoneMidImport() {
        QSqlDatabase admin = server_.open();
        QSqlDatabase bench = server_.open(QStringLiteral("supervisor"));
        PgRepository importing(bench);
        const int pid =
            TestServer::scalar(bench, QStringLiteral("SELECT pg_backend_pid()")).toInt();
        QVERIFY(pid > 0);
        QVERIFY(importing.begin());
        Library first = library(kReds, 600);
        QVERIFY2(importing.addLibrary(first), qPrintable(importing.error()));
        QCOMPARE(
            TestServer::exec(admin, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)),
            QString());
        Library second = library(QStringLiteral("ColorCard2260513100000"), 600);
        const bool added = importing.addLibrary(second) && importing.commit();
        QVERIFY(!added);
        QCOMPARE(importing.failure(), LibraryRepository::Failure::Unreachable);
        importing.rollback();
        QCOMPARE(
            TestServer::scalar(admin, QStringLiteral("SELECT count(*) FROM colorcard.libraries"))
                .toInt(),
            0);
        QCOMPARE(TestServer::scalar(admin, QStringLiteral("SELECT count(*) FROM colorcard.colours"))
                     .toInt(),
                 0);
    }

    // A bench's file copied onto the server: counts verified on both sides;
    // a second run adds nothing. An operator's copy is refused by the server.
    void migrateTwice() {
        QTemporaryDir dir;
        {
            ColorCardStore store(dir.path());
            QVERIFY(store.openDatabase());
            addSampleLibraries(store);
            QualityStore quality(store.connectionName());
            QVERIFY(quality.setTolerance(kReds, Tolerance{DifferenceMethod::cmc(2, 1), 1.2}));
            for (int n = 0; n < 3; ++n) {
                HistoryEntry entry;
                entry.libraryId = kReds;
                entry.colourId = QStringLiteral("ColorData1260513100000");
                entry.deltaE = n;
                entry.tolerance = Tolerance{DifferenceMethod::cmc(2, 1), 1.2};
                quality.setClock(
                    [n] { return QDateTime(QDate(2026, 5, 13), QTime(10, n, 0), Qt::UTC); });
                QVERIFY2(quality.addHistory(entry), qPrintable(quality.error()));
            }
        }
        const QString file = dir.filePath(QStringLiteral("database.db"));
        const Cli first =
            runCli({QStringLiteral("migrate"), QStringLiteral("--from"), file,
                    QStringLiteral("--to"), server_.address(QStringLiteral("supervisor"))});
        QVERIFY2(first.status == 0, qPrintable(first.err));
        QVERIFY2(
            first.out.contains(QLatin1String(": 2 libraries, 5 colors, 1 tolerances, 3 history")),
            qPrintable(first.out));
        QVERIFY2(first.out.contains(QLatin1String("the file holds 2 libraries, 5 colors, 1 "
                                                  "tolerances, 3 history entries, and the server")),
                 qPrintable(first.out));
        const Cli second =
            runCli({QStringLiteral("migrate"), QStringLiteral("--from"), file,
                    QStringLiteral("--to"), server_.address(QStringLiteral("supervisor"))});
        QVERIFY2(second.status == 0, qPrintable(second.err));
        QVERIFY2(
            second.out.contains(QLatin1String(": 0 libraries, 0 colors, 0 tolerances, 0 history")),
            qPrintable(second.out));
        QVERIFY(second.out.contains(QLatin1String("the file holds 2 libraries, 5 colors")));
        QSqlDatabase admin = server_.open();
        QCOMPARE(TestServer::scalar(admin, QStringLiteral("SELECT count(*) FROM colorcard.colours"))
                     .toInt(),
                 5);
        QCOMPARE(
            TestServer::scalar(admin, QStringLiteral("SELECT count(*) FROM colorcard.comparisons"))
                .toInt(),
            3);

        TestServer::exec(admin, QStringLiteral("TRUNCATE colorcard.libraries CASCADE"));
        const Cli refused =
            runCli({QStringLiteral("migrate"), QStringLiteral("--from"), file,
                    QStringLiteral("--to"), server_.address(QStringLiteral("operator"))});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains(QLatin1String("your role may not make this change")),
                 qPrintable(refused.err));
        QCOMPARE(
            TestServer::scalar(admin, QStringLiteral("SELECT count(*) FROM colorcard.libraries"))
                .toInt(),
            0);
    }

    // Who changed what, printed by the command line from the server's trail.
    void auditTrail() {
        PgRepository supervisor(server_.open(QStringLiteral("supervisor")));
        Library reds = library(kReds, 1);
        QVERIFY(supervisor.addLibrary(reds));
        QVERIFY(supervisor.renameLibrary(kReds, QStringLiteral("Crimson"), QString()));
        Library greens = library(QStringLiteral("ColorCard2260513100000"), 1);
        QVERIFY(supervisor.addLibrary(greens));
        QVERIFY(supervisor.removeLibrary(greens.id));

        const Cli lines =
            runCli({QStringLiteral("audit"), QStringLiteral("--library"), kReds,
                    QStringLiteral("--database"), server_.address(QStringLiteral("operator"))});
        QVERIFY2(lines.status == 0, qPrintable(lines.err));
        const QStringList rows = lines.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows[0].contains(
                     QLatin1String("supervisor\tbench-supervisor\tlibraries\tinsert\t") + kReds),
                 qPrintable(rows[0]));
        QVERIFY(rows[1].contains(QLatin1String("colours\tinsert")));
        QVERIFY2(rows[2].endsWith(QLatin1String("libraries\tupdate\t") + kReds +
                                  QStringLiteral("\tname: Reds → Crimson")),
                 qPrintable(rows[2]));

        const Cli json = runCli({QStringLiteral("audit"), QStringLiteral("--json"),
                                 QStringLiteral("--database"), server_.address()});
        QVERIFY2(json.status == 0, qPrintable(json.err));
        const QJsonArray all = QJsonDocument::fromJson(json.out.toUtf8()).array();
        // Reds: 3 rows; Greens: library and colour added, then both removed.
        QCOMPARE(all.size(), 7);
        const QJsonObject removed = all.last().toObject();
        QCOMPARE(removed.value(QStringLiteral("action")).toString(), QStringLiteral("delete"));
        QCOMPARE(removed.value(QStringLiteral("library")).toString(), greens.id);

        // Nobody rewrites the trail, the supervisor included.
        QSqlDatabase db = server_.open(QStringLiteral("supervisor"));
        QVERIFY(TestServer::exec(db, QStringLiteral("DELETE FROM colorcard.audit_log"))
                    .contains(QLatin1String("permission denied")));

        const Cli noServer = runCli({QStringLiteral("audit"), QStringLiteral("--database"),
                                     dir().filePath(QStringLiteral("x.db"))});
        QCOMPARE(noServer.status, 2);
        QVERIFY(noServer.err.contains(QLatin1String("--database postgresql://")));
    }

    // The shared --database (or COLORCARD_DATABASE) naming the server: what
    // reads through the repository works, what reads a file says so.
    void commandLineOnTheServer_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("libraries") << QStringList{QStringLiteral("libraries")} << 0
                                   << QStringLiteral("ColorCard1260513100000\tReds\t2\t");
        QTest::newRow("libraries as JSON")
            << QStringList{QStringLiteral("libraries"), QStringLiteral("--json")} << 0
            << QStringLiteral("\"count\": 2");
        QTest::newRow("a file's command")
            << QStringList{QStringLiteral("colours"), kReds} << 1
            << QStringLiteral("colorcard-cli colours reads a SQLite file only");
    }
    void commandLineOnTheServer() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        PgRepository supervisor(server_.open(QStringLiteral("supervisor")));
        Library reds = library(kReds, 2);
        QVERIFY(supervisor.addLibrary(reds));
        const Cli cli =
            runCli(arguments + QStringList{QStringLiteral("--database"),
                                           server_.address(QStringLiteral("operator"))});
        QVERIFY2(cli.status == status, qPrintable(cli.err));
        QVERIFY2((cli.out + cli.err).contains(said), qPrintable(cli.out + cli.err));
    }

    // A location is a file or a server; a server that cannot be reached is
    // told within its time-out; the settings never keep a password.
    void storeLocations() {
        QString error;
        const QString file = dir().filePath(QStringLiteral("store.db"));
        const auto sqlite = StoreLocation::database(file, QString(), &error);
        QVERIFY(sqlite && !sqlite->isServer());
        QVERIFY2(StoreLocation::open(*sqlite, &error), qPrintable(error));
        QVERIFY(sqlite->isOpen());
        QCOMPARE(sqlite->display(), QDir::toNativeSeparators(file));

        const auto server = StoreLocation::database(server_.address(QStringLiteral("operator")),
                                                    QStringLiteral("bench 1"), &error);
        QVERIFY(server && server->isServer());
        QCOMPARE(server->display(), QStringLiteral("operator@%1:5432/colorcard_repository_server")
                                        .arg(qEnvironmentVariable("COLORCARD_TEST_SERVER")));
        QVERIFY2(StoreLocation::open(*server, &error), qPrintable(error));
        QCOMPARE(StoreLocation::repository(*server)->libraries()->size(), 0);

        QElapsedTimer timer;
        timer.start();
        const auto gone = StoreLocation::database(
            QStringLiteral("postgresql://alice@10.255.255.1/lab?connect_timeout=2"), QString(),
            &error);
        QVERIFY(gone);
        QVERIFY(!StoreLocation::open(*gone, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY2(timer.elapsed() < 10000, "an unreachable server must not hold the caller");

        QVERIFY(
            !StoreLocation::database(QStringLiteral("postgresql://a@h/db?bogus=1"), {}, &error));
        QCOMPARE(StoreLocation::forSettings(QStringLiteral("postgresql://alice:secret@lab/cc")),
                 QStringLiteral("postgresql://alice@lab/cc"));
        QCOMPARE(StoreLocation::forSettings(file), file);
    }

private:
    QTemporaryDir& dir() {
        static QTemporaryDir dir;
        return dir;
    }
};

QTEST_GUILESS_MAIN(PgRepositoryTest)
#include "tst_pgrepository.moc"
