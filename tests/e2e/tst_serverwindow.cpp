// SPDX-License-Identifier: MIT
// The window on a chosen store, with the simulated meter and scripted
// prompts: the line naming the store (never a password), a server that cannot
// be reached (Retry, Cancel, offline), one that goes away, the login's role,
// the library page on the server's libraries (never the file's), and the
// server's history of changes and backups through the page.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "server/PgRepository.h"
#include "server/ServerBackups.h"
#include "store/StoreConnection.h"
#include "store/sqlite/SqliteRepository.h"
#include "tests/e2e/MeterContents.h"
#include "tests/support/SimWindow.h"
#include "tests/support/TestServer.h"
#include "ui_FirstPage.h"
#include "workflow/Session.h"
#include "workflow/StoreService.h"
#include "workspace/ColorCardDialog.h"
#include "workspace/FirstPage.h"

using namespace colorcard;

namespace {

// The test server's script, quietly (it prints the socket directory).
int serverScript(const QString& command, const QString& dir) {
    QProcess script;
    script.setStandardOutputFile(QProcess::nullDevice());
    script.start(QStringLiteral(COLORCARD_SOURCE_DIR "/tools/pg-test-server.sh"), {command, dir});
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit
               ? script.exitCode()
               : -1;
}

const QString kReds = QStringLiteral("ColorCard1260513100000");

Library reds(int colours) {
    Library l;
    l.id = kReds;
    l.name = QStringLiteral("Reds");
    for (int n = 1; n <= colours; ++n) {
        QStringList values;
        for (int v = 0; v < ColorColumns::ValueCount; ++v)
            values << QString::number(n + v);
        Colour c = Colour::fromValues(QStringLiteral("red %1").arg(n), values);
        c.id = QStringLiteral("ColorData%1260513100000").arg(n);
        l.colours << c;
    }
    return l;
}

QString storeLine(MainWindow* window) {
    auto* line = window->findChild<QLabel*>(QStringLiteral("label_store"));
    return line ? line->text() : QStringLiteral("(no line)");
}

// "id|name|description" of the server's libraries in stored order, read
// on a connection of the test's own.
QStringList serverLibraries(QSqlDatabase& db) {
    QSqlQuery query(db);
    QStringList rows;
    if (!query.exec(QStringLiteral(
            "SELECT library_key, name, description FROM colorcard.libraries ORDER BY id")))
        return {query.lastError().text()};
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString()}
                    .join(QLatin1Char('|'));
    return rows;
}

// The same of what the page lists.
QStringList listedLibraries(MainWindow* window) {
    LibraryService& library = window->session().library();
    QStringList rows;
    for (int row = 0; row < library.libraryCount(); ++row) {
        const LibraryEntry& entry = library.listedLibrary(row);
        rows << QStringList{entry.id, entry.name, entry.description}.join(QLatin1Char('|'));
    }
    return rows;
}

// How many libraries the bench's own file holds (none when there is no file).
int fileLibraries(SimWindow& sim) {
    const QString path = sim.data.filePath(QStringLiteral("database.db"));
    if (!QFile::exists(path))
        return 0;
    StoreConnection connection;
    if (!connection.open(path, StoreConnection::Mode::ReadOnly))
        return -1;
    SqliteRepository file(QSqlDatabase::database(connection.connectionName(), false));
    const auto libraries = file.libraries();
    return libraries ? libraries->size() : -1;
}

// How many QC tables the bench's own file holds.
int fileQcTables(SimWindow& sim) {
    const QString path = sim.data.filePath(QStringLiteral("database.db"));
    if (!QFile::exists(path))
        return 0;
    StoreConnection connection;
    if (!connection.open(path, StoreConnection::Mode::ReadOnly))
        return -1;
    QSqlQuery query(QSqlDatabase::database(connection.connectionName(), false));
    return query.exec(QStringLiteral(
               "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'Qc%'")) &&
                   query.next()
               ? query.value(0).toInt()
               : -1;
}

// A button of a library row of the page.
QPushButton* libraryButton(FirstPage* page, int row, const char* name) {
    QWidget* cell = page->ui()->tableWidget_colorCard->cellWidget(row, 4);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// The library dialog, filled in and saved.
FirstPage::DialogRunner saving(const QString& name, const QString& description) {
    return [name, description](ColorCardDialog& dialog) {
        dialog.findChild<QLineEdit*>("lineEdit_colorCardName")->setText(name);
        dialog.findChild<QLineEdit*>("lineEdit_colorCardDesc")->setText(description);
        dialog.findChild<QPushButton*>("pushButton_save")->click();
        return dialog.result() == QDialog::Accepted;
    };
}

// The buttons that change the standards, as an operator sees them disabled.
QList<QPushButton*> standardsButtons(FirstPage* page) {
    Ui::FirstPage* ui = page->ui();
    return {ui->pushButton_newColorCardLibrary, ui->pushButton_deleteAllData,
            ui->pushButton_importFromExcel, ui->pushButton_exportMeterData,
            page->findChild<QPushButton*>(QStringLiteral("pushButton_restoreBackup"))};
}

}  // namespace

class ServerWindowTest : public QObject {
    Q_OBJECT

    TestServer server_{QStringLiteral("colorcard_window_server")};
    bool serverUp_ = false;
    // The test's own look at the server (one: the server takes few connections).
    QSqlDatabase serverDb_;

    // The window on the test server as that login, connected, the meter's
    // first export done and its messages cleared.
    MainWindow* startOnServer(SimWindow& sim, const QString& login) {
        sim.location = server_.address(login);
        sim.backend.meter().loadLibraries(meterLibraries());
        MainWindow* window = sim.start();
        if (!QTest::qWaitFor([&] { return window->link() && !window->session().store().offline(); },
                             15000))
            return nullptr;
        QTest::qWait(50);
        sim.prompt.clear();
        return window;
    }

private slots:
    void initTestCase() {
        serverUp_ = server_.available();
        if (!serverUp_) {
            QVERIFY2(!TestServer::required(),
                     "no test server, and COLORCARD_REQUIRE_SERVER is set");
            return;
        }
        const QString error = server_.create();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        serverDb_ = server_.open();
        QVERIFY(serverDb_.isOpen());
    }
    void init() {
        if (serverUp_)
            QCOMPARE(server_.clear(), QString());
    }

    // The default store is the file, named in both languages; everything is
    // allowed and the history of changes says it needs a server.
    void onTheFile() {
        SimWindow sim;
        sim.backend.unplug();
        MainWindow* window = sim.start();
        QVERIFY(window->session().store().connect());
        const QString path = QDir::toNativeSeparators(sim.data.filePath("database.db"));
        QCOMPARE(storeLine(window), QStringLiteral("数据库：") + path);
        for (QPushButton* button : standardsButtons(window->page()))
            QVERIFY(button->isEnabled());
        auto* history = window->page()->findChild<QPushButton*>("pushButton_libraryHistory");
        QVERIFY(history && history->isVisible());
        history->click();
        QCOMPARE(sim.prompt.messages(),
                 QStringList{"修改历史只保存在服务器上：请用 --database postgresql://… "
                             "启动程序后查看。"});
        if (!QFile::exists(QStringLiteral(COLORCARD_BIN_DIR "/ColorCard_en.qm")))
            QSKIP("no English translation built");
        window->findChild<QPushButton*>("pushButton_languageEn")->click();
        QCOMPARE(storeLine(window), QStringLiteral("Store: ") + path);
        QCOMPARE(history->text(), QStringLiteral("History of changes"));
    }

    // A file given as the location is the one the page keeps its libraries in.
    void onAnotherFile() {
        QTemporaryDir elsewhere;
        SimWindow sim;
        sim.location = elsewhere.filePath(QStringLiteral("lab.db"));
        sim.backend.meter().loadLibraries(meterLibraries());
        MainWindow* window = sim.start();
        QTRY_VERIFY(window->link());
        QTRY_VERIFY(window->page()->libraryRowCount() > 0);
        QCOMPARE(storeLine(window),
                 QStringLiteral("数据库：") + QDir::toNativeSeparators(sim.location));
        QCOMPARE(window->page()->store().databasePath(), sim.location);
        QVERIFY(QFile::exists(sim.location));
        QVERIFY(!QFile::exists(sim.data.filePath(QStringLiteral("database.db"))));
    }

    // An address nobody answers: the question comes at once with Retry and
    // Cancel; after Cancel the window is offline and refuses changes.
    void unreachable_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no server at the socket")
            << "postgresql://alice@/lab?host=/nonexistent-colorcard"
            << "alice@/nonexistent-colorcard:5432/lab";
        QTest::newRow("port closed") << "postgresql://alice:secret@127.0.0.1:1/lab"
                                     << "alice@127.0.0.1:1/lab";
    }
    void unreachable() {
        QFETCH(QString, location);
        QFETCH(QString, shown);
        SimWindow sim;
        sim.backend.unplug();
        sim.location = location;
        sim.prompt.answers << true << false;  // Retry, then Cancel
        MainWindow* window = sim.start();
        QTRY_COMPARE_WITH_TIMEOUT(sim.prompt.questions().size(), 2, 20000);
        for (const QString& question : sim.prompt.questions())
            QVERIFY2(question.startsWith(QStringLiteral("无法连接服务器 ") + shown + "："),
                     qPrintable(question));
        QCOMPARE(sim.prompt.texts(ScriptedPrompt::Kind::Progress),
                 (QStringList{"正在连接服务器…", "正在连接服务器…"}));
        QVERIFY(window->session().store().offline());
        QCOMPARE(storeLine(window), QStringLiteral("数据库：服务器 %1（离线）").arg(shown));
        QVERIFY(!storeLine(window).contains("secret"));
        sim.prompt.clear();

        int dialogs = 0;
        window->page()->setDialogRunner([&](ColorCardDialog&) { return ++dialogs > 0; });
        window->page()->on_pushButton_newColorCardLibrary_clicked();
        window->page()->restoreBackup();
        QCOMPARE(dialogs, 0);
        const QString offline =
            QStringLiteral(
                "窗口处于离线状态：无法连接服务器 %1。未作任何修改；请在服务器恢复后重新启动程序。")
                .arg(shown);
        QCOMPARE(sim.prompt.messages(), (QStringList{offline, offline}));
        QCOMPARE(window->page()->libraryRowCount(), 0);
        // Past the page (a script): refused as offline, and the file is not
        // written instead.
        sim.prompt.clear();
        QVERIFY(!window->session().edits().createLibrary(QStringLiteral("Spring"), QString()));
        QCOMPARE(sim.prompt.messages(), QStringList{offline});
        QCOMPARE(fileLibraries(sim), 0);
        QCOMPARE(sim.prompt.unscripted, 0);
    }

    // The role of the login decides what the page offers; the line names it.
    void roles_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("editable");
        QTest::newRow("supervisor") << "supervisor"
                                    << "主管角色" << true;
        QTest::newRow("operator") << "operator"
                                  << "操作员角色" << false;
    }
    void roles() {
        if (!serverUp_)
            QSKIP("no PostgreSQL server for the tests");
        QFETCH(QString, login);
        QFETCH(QString, role);
        QFETCH(bool, editable);
        SimWindow sim;
        MainWindow* window = startOnServer(sim, login);
        QVERIFY(window);
        const ServerUrl url = server_.url(login);
        QCOMPARE(storeLine(window),
                 QStringLiteral("数据库：服务器 %1（%2）").arg(url.display(), role));
        FirstPage* page = window->page();
        for (QPushButton* button : standardsButtons(page))
            QCOMPARE(button->isEnabled(), editable);
        QVERIFY(page->ui()->pushButton_saveToExcel->isEnabled());
        QVERIFY(page->ui()->pushButton_writeToMeter->isEnabled());
        if (editable)
            return;

        // Asked anyway (a shortcut, a script), the page says why not.
        const int libraries = page->libraryRowCount();
        int dialogs = 0;
        page->setDialogRunner([&](ColorCardDialog&) { return ++dialogs > 0; });
        page->on_pushButton_newColorCardLibrary_clicked();
        page->restoreBackup();
        QCOMPARE(dialogs, 0);
        QCOMPARE(page->libraryRowCount(), libraries);
        const QString mayNot = QStringLiteral(
            "您在服务器上的角色是操作员：可以测量样品、比较、管理批次以及读写仪器，但不能修改色卡库"
            "、"
            "颜色、容差或备份。请联系主管。");
        QCOMPARE(sim.prompt.messages(), (QStringList{mayNot, mayNot}));
        QVERIFY(sim.prompt.choices.isEmpty() && !sim.prompt.lastChoice());
        // The server's own refusal reads the same way whatever asked.
        sim.prompt.clear();
        window->session().store().tellFailure(LibraryRepository::Failure::Denied,
                                              QStringLiteral("permission denied for table"));
        QCOMPARE(sim.prompt.messages(),
                 QStringList{"服务器拒绝：您的角色无权进行此修改（请联系主管）。permission denied "
                             "for table"});
    }

    // The history of the current library, newest first: who, when, at which
    // bench, old → new.
    void historyOfChanges() {
        if (!serverUp_)
            QSKIP("no PostgreSQL server for the tests");
        SimWindow sim;
        MainWindow* window = startOnServer(sim, QStringLiteral("operator"));
        QVERIFY(window);
        FirstPage* page = window->page();
        // Another bench adds and renames a library: the page lists the server's.
        PgRepository bench(server_.open(QStringLiteral("supervisor")));
        Library library = reds(1);
        QVERIFY2(bench.addLibrary(library), qPrintable(bench.error()));
        QVERIFY(bench.renameLibrary(kReds, QStringLiteral("Red"), QString()));
        QTRY_COMPARE(listedLibraries(window), serverLibraries(serverDb_));
        const int row = listedLibraries(window).indexOf(kReds + QStringLiteral("|Red|"));
        QVERIFY(row >= 0);
        page->ui()->comboBox_colorCardName->setCurrentIndex(row);
        sim.prompt.clear();

        page->findChild<QPushButton*>("pushButton_libraryHistory")->click();
        const ScriptedPrompt::Event* shown = sim.prompt.lastChoice();
        QVERIFY(shown);
        QCOMPARE(shown->title, QStringLiteral("修改历史"));
        QCOMPARE(shown->columns, (QStringList{"时间", "修改人", "工作站", "修改（原值 → 新值）"}));
        QCOMPARE(shown->text, QStringLiteral("关闭"));
        QCOMPARE(shown->rows.size(), 3);
        QCOMPARE(shown->rows[0].mid(1),
                 (QStringList{"supervisor", "bench-supervisor", "色卡库已修改: name: Reds → Red"}));
        QCOMPARE(shown->rows[1].mid(1),
                 (QStringList{"supervisor", "bench-supervisor", "颜色已添加: name: red 1"}));
        QCOMPARE(shown->rows[2][3], QStringLiteral("色卡库已添加: name: Reds"));
        QVERIFY(shown->rows[2][0] <= shown->rows[0][0]);
        QCOMPARE(sim.prompt.messages(), QStringList());
    }

    // The page lists, creates, edits and deletes the server's libraries; the
    // bench's file is never written.
    void libraryPageOnTheServer() {
        if (!serverUp_)
            QSKIP("no PostgreSQL server for the tests");
        SimWindow sim;
        MainWindow* window = startOnServer(sim, QStringLiteral("supervisor"));
        QVERIFY(window);
        FirstPage* page = window->page();
        // The meter's libraries were exported to the server.
        QCOMPARE(page->libraryRowCount(), int(meterLibraries().size()));
        QCOMPARE(listedLibraries(window), serverLibraries(serverDb_));

        const int row = page->libraryRowCount();
        page->setDialogRunner(saving(QStringLiteral("Spring"), QStringLiteral("Batch 2026")));
        page->ui()->pushButton_newColorCardLibrary->click();
        QCOMPARE(sim.prompt.messages(), QStringList());
        QCOMPARE(page->libraryRowCount(), row + 1);
        QCOMPARE(listedLibraries(window), serverLibraries(serverDb_));
        const int spring = listedLibraries(window).indexOf(
            QRegularExpression(QStringLiteral(".*\\|Spring\\|Batch 2026")));
        QVERIFY(spring >= 0);

        page->setDialogRunner(saving(QStringLiteral("Autumn"), QStringLiteral("Batch 2027")));
        libraryButton(page, spring, "pushButton_modify")->click();
        QCOMPARE(serverLibraries(serverDb_).filter(QStringLiteral("|Autumn|Batch 2027")).size(), 1);
        QCOMPARE(listedLibraries(window), serverLibraries(serverDb_));

        sim.prompt.answers << true;
        libraryButton(page, spring, "pushButton_delete")->click();
        QCOMPARE(page->libraryRowCount(), row);
        QCOMPARE(serverLibraries(serverDb_).size(), row);
        QCOMPARE(listedLibraries(window), serverLibraries(serverDb_));
        QCOMPARE(sim.prompt.messages(), QStringList());
        QCOMPARE(fileLibraries(sim), 0);
        QCOMPARE(sim.prompt.unscripted, 0);
    }

    // An operator's change that goes past the page (a script, the meter's
    // own export at the start) is refused by the server itself, in its words.
    void operatorRefusedByServer() {
        if (!serverUp_)
            QSKIP("no PostgreSQL server for the tests");
        SimWindow sim;
        MainWindow* window = startOnServer(sim, QStringLiteral("operator"));
        QVERIFY(window);
        QCOMPARE(serverLibraries(serverDb_), QStringList());
        QVERIFY(!window->session().edits().createLibrary(QStringLiteral("Spring"), QString()));
        QCOMPARE(sim.prompt.messages().size(), 1);
        const QString told = sim.prompt.messages().first();
        QVERIFY2(
            told.startsWith(QStringLiteral("服务器拒绝：您的角色无权进行此修改（请联系主管）。")) &&
                told.contains(QStringLiteral("permission denied")),
            qPrintable(told));
        QCOMPARE(serverLibraries(serverDb_), QStringList());
        QCOMPARE(window->page()->libraryRowCount(), 0);
        QCOMPARE(fileLibraries(sim), 0);
    }

    // The QC page keeps its lots and tolerances on the server, not in the
    // bench's file.
    void qualityRecordsOnTheServer() {
        if (!serverUp_)
            QSKIP("no PostgreSQL server for the tests");
        SimWindow sim;
        MainWindow* window = startOnServer(sim, QStringLiteral("supervisor"));
        QVERIFY(window);
        QualityController& quality = window->session().quality();
        QVERIFY(quality.startLot(QStringLiteral("Batch 1"), QString(), QStringLiteral("Li")));
        const QString library = window->session().library().listedLibrary(0).id;
        const Tolerance cie76{DifferenceMethod::cie76(), 2};
        QVERIFY(quality.saveTolerance(library, cie76));
        QCOMPARE(sim.prompt.messages(), QStringList());
        QSqlDatabase& db = serverDb_;
        QCOMPARE(TestServer::scalar(db,
                                    "SELECT string_agg(name || '/' || operator_name, ',') "
                                    "FROM colorcard.lots")
                     .toString(),
                 QStringLiteral("Batch 1/Li"));
        QCOMPARE(TestServer::scalar(db,
                                    "SELECT l.library_key || ' ' || t.tolerance_limit FROM "
                                    "colorcard.tolerances t JOIN colorcard.libraries l ON "
                                    "l.id = t.library_id")
                     .toString(),
                 library + QStringLiteral(" 2"));
        // Another bench's lot is the page's to choose as well.
        QVERIFY(
            TestServer::exec(db, "INSERT INTO colorcard.lots (name) VALUES ('Batch 2')").isEmpty());
        QStringList lots;
        for (const Lot& lot : quality.lots())
            lots << lot.name;
        QCOMPARE(lots, (QStringList{"Batch 2", "Batch 1"}));
        QCOMPARE(fileLibraries(sim), 0);
        QCOMPARE(fileQcTables(sim), 0);
    }

    // "Restore backup" on a server lists the server's copies and brings the
    // chosen library back after the question.
    void restoreServerBackup() {
        if (!serverUp_)
            QSKIP("no PostgreSQL server for the tests");
        SimWindow sim;
        MainWindow* window = startOnServer(sim, QStringLiteral("supervisor"));
        QVERIFY(window);
        auto* restore = window->page()->findChild<QPushButton*>("pushButton_restoreBackup");
        restore->click();
        QCOMPARE(sim.prompt.messages(), QStringList{"服务器上没有色卡库的备份。"});
        sim.prompt.clear();

        PgRepository bench(server_.open(QStringLiteral("supervisor")));
        Library library = reds(2);
        QVERIFY(bench.addLibrary(library));
        QVERIFY(bench.removeLibrary(kReds));
        // Cancelled at the list, then No at the question: nothing comes back.
        sim.prompt.choices << -1 << 0;
        sim.prompt.answers << false;
        restore->click();
        restore->click();
        QVERIFY(!bench.library(kReds)->isStored());
        QCOMPARE(sim.prompt.messages(), QStringList());
        sim.prompt.clear();

        sim.prompt.choices << 0;
        sim.prompt.answers << true;
        restore->click();
        const ScriptedPrompt::Event* list = sim.prompt.lastChoice();
        QVERIFY(list);
        QCOMPARE(list->title, QStringLiteral("服务器上的色卡库备份"));
        QCOMPARE(list->columns, (QStringList{"色卡库", "时间", "备份人", "色卡数"}));
        QCOMPARE(list->text, QStringLiteral("恢复"));
        QCOMPARE(list->rows.size(), 1);
        QCOMPARE(list->rows[0][0], QStringLiteral("Reds"));
        QCOMPARE(list->rows[0].mid(2), (QStringList{"supervisor", "2"}));
        QCOMPARE(sim.prompt.questions().size(), 1);
        QVERIFY(sim.prompt.lastQuestion()->noByDefault);
        QVERIFY(sim.prompt.questions()[0].startsWith(
            QStringLiteral("恢复 %1 备份的色卡库 Reds？").arg(list->rows[0][1])));
        QString error;
        QSqlDatabase db = server_.open();
        const qint64 id = ServerBackups::list(db, kReds, &error)->first().id;
        QCOMPARE(
            sim.prompt.messages(),
            QStringList{QStringLiteral("已从服务器备份 %1 恢复色卡库 Reds（2 个颜色）。").arg(id)});
        QCOMPARE(bench.colours(kReds)->size(), 2);
        QCOMPARE(sim.prompt.unscripted, 0);
    }

    // A server of its own, stopped while the window is on it: the next change
    // finds it gone, says so and the window goes offline.
    void serverStopped() {
        QTemporaryDir dir(QStringLiteral("/tmp/ccsw-XXXXXX"));
        QVERIFY(dir.isValid());
        if (serverScript(QStringLiteral("start"), dir.path()) != 0 ||
            !QFile::exists(dir.filePath(QStringLiteral(".s.PGSQL.5432"))))
            QSKIP("no PostgreSQL server binaries");
        struct Stop {
            QString dir;
            ~Stop() { serverScript(QStringLiteral("stop"), dir); }
        } stop{dir.path()};

        SimWindow sim;
        sim.backend.unplug();
        sim.location = QStringLiteral("postgresql://postgres@/postgres?host=") + dir.path();
        MainWindow* window = sim.start();
        QTRY_VERIFY_WITH_TIMEOUT(!window->session().store().offline(), 15000);
        QVERIFY(storeLine(window).endsWith(QStringLiteral("（主管角色）")));
        sim.prompt.clear();

        QCOMPARE(serverScript(QStringLiteral("stop"), dir.path()), 0);
        int dialogs = 0;
        window->page()->setDialogRunner([&](ColorCardDialog&) { return ++dialogs > 0; });
        window->page()->on_pushButton_newColorCardLibrary_clicked();
        QCOMPARE(dialogs, 0);
        QCOMPARE(sim.prompt.messages().size(), 1);
        QVERIFY(sim.prompt.messages()[0].startsWith(QStringLiteral("窗口处于离线状态")));
        QVERIFY(window->session().store().offline());
        QVERIFY(storeLine(window).endsWith(QStringLiteral("（离线）")));
    }

    // A server of its own, away at the start and stopped later: the window
    // works offline, comes back by itself once the server answers (no
    // question, no dialog) or at once with Reconnect, and reads the
    // libraries again each time.
    void reconnects() {
        QTemporaryDir dir(QStringLiteral("/tmp/ccsw-XXXXXX"));
        QVERIFY(dir.isValid());
        if (serverScript(QStringLiteral("start"), dir.path()) != 0 ||
            !QFile::exists(dir.filePath(QStringLiteral(".s.PGSQL.5432"))))
            QSKIP("no PostgreSQL server binaries");
        struct Stop {
            QString dir;
            ~Stop() { serverScript(QStringLiteral("stop"), dir); }
        } stop{dir.path()};
        QCOMPARE(serverScript(QStringLiteral("stop"), dir.path()), 0);

        SimWindow sim;
        sim.backend.unplug();
        sim.location = QStringLiteral("postgresql://postgres@/postgres?host=") + dir.path();
        sim.prompt.answers << false;  // Cancel: offline
        MainWindow* window = sim.start();
        StoreService& store = window->session().store();
        QTRY_COMPARE_WITH_TIMEOUT(sim.prompt.questions().size(), 1, 20000);
        QVERIFY(store.offline());
        auto* reconnect = window->findChild<QPushButton*>(QStringLiteral("pushButton_reconnect"));
        QVERIFY(reconnect && reconnect->isVisibleTo(window));
        QCOMPARE(reconnect->text(), QStringLiteral("重新连接"));
        QSignalSpy reconnected(&store, &StoreService::reconnected);
        store.setRetryInterval(100);
        QTest::qWait(300);
        QVERIFY(store.offline());

        QCOMPARE(serverScript(QStringLiteral("start"), dir.path()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!store.offline(), 15000);
        QVERIFY(storeLine(window).endsWith(QStringLiteral("（主管角色）")));
        QVERIFY(!reconnect->isVisibleTo(window));
        QCOMPARE(reconnected.size(), 1);
        QCOMPARE(sim.prompt.questions().size(), 1);
        QCOMPARE(sim.prompt.texts(ScriptedPrompt::Kind::Progress).size(), 1);

        // Stopped later, with no quiet try due: Reconnect brings it back.
        store.setRetryInterval(3600 * 1000);
        QCOMPARE(serverScript(QStringLiteral("stop"), dir.path()), 0);
        int dialogs = 0;
        window->page()->setDialogRunner([&](ColorCardDialog&) { return ++dialogs > 0; });
        window->page()->on_pushButton_newColorCardLibrary_clicked();
        QVERIFY(store.offline());
        QVERIFY(storeLine(window).endsWith(QStringLiteral("（离线）")));
        QVERIFY(reconnect->isVisibleTo(window));
        QCOMPARE(serverScript(QStringLiteral("start"), dir.path()), 0);
        reconnect->click();
        QVERIFY(!store.offline());
        QVERIFY(storeLine(window).endsWith(QStringLiteral("（主管角色）")));
        QCOMPARE(reconnected.size(), 2);
        window->page()->on_pushButton_newColorCardLibrary_clicked();
        QCOMPARE(dialogs, 1);
        QCOMPARE(sim.prompt.unscripted, 0);
    }

    // A login that needs a password: asked for through the prompt (a wrong
    // one again), kept in the keyring only when the box is ticked, read from
    // it the next time without asking, and written nowhere else; Cancel
    // leaves the window offline.
    void password() {
        QTemporaryDir dir(QStringLiteral("/tmp/ccsw-XXXXXX"));
        QVERIFY(dir.isValid());
        if (serverScript(QStringLiteral("start"), dir.path()) != 0 ||
            !QFile::exists(dir.filePath(QStringLiteral(".s.PGSQL.5432"))))
            QSKIP("no PostgreSQL server binaries");
        struct Stop {
            QString dir;
            ~Stop() { serverScript(QStringLiteral("stop"), dir); }
        } stop{dir.path()};
        // alice logs in with a password; every other login is trusted.
        QFile hba(dir.filePath(QStringLiteral("data/pg_hba.conf")));
        QVERIFY(hba.open(QIODevice::ReadOnly));
        const QByteArray rules = hba.readAll();
        hba.close();
        QVERIFY(hba.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hba.write("local all alice scram-sha-256\n" + rules);
        hba.close();
        {
            ServerUrl admin;
            admin.host = dir.path();
            admin.user = QStringLiteral("postgres");
            admin.database = QStringLiteral("postgres");
            QSqlDatabase db = admin.addDatabase(QStringLiteral("password-admin"), "test");
            QVERIFY(db.open());
            for (const char* sql : {"CREATE ROLE alice LOGIN PASSWORD 'secret'",
                                    "CREATE DATABASE lab", "SELECT pg_reload_conf()"})
                QCOMPARE(TestServer::exec(db, QLatin1String(sql)), QString());
            db.close();
            admin.database = QStringLiteral("lab");
            QSqlDatabase lab = admin.addDatabase(QStringLiteral("password-lab"), "test");
            QVERIFY(lab.open());
            QVERIFY(ServerSchema::migrate(lab).ok);
            QCOMPARE(TestServer::exec(lab, QStringLiteral("GRANT colorcard_supervisor TO alice")),
                     QString());
            lab.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("password-admin"));
        QSqlDatabase::removeDatabase(QStringLiteral("password-lab"));
        const QString location = QStringLiteral("postgresql://alice@/lab?host=") + dir.path();
        const QString key = QStringLiteral("alice@%1:5432/lab").arg(dir.path());
        const auto writtenSomewhere = [](const QString& folder) {
            QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains("secret"))
                    return file.fileName();
            }
            return QString();
        };

        QMap<QString, QString> kept;
        {
            SimWindow sim;
            sim.backend.unplug();
            sim.location = location;
            sim.prompt.passwords << QStringLiteral("wrong") << QStringLiteral("secret");
            sim.prompt.rememberTicks << true << true;
            MainWindow* window = sim.start();
            QTRY_VERIFY_WITH_TIMEOUT(!window->session().store().offline(), 20000);
            const QStringList asked = sim.prompt.texts(ScriptedPrompt::Kind::Password);
            QCOMPARE(asked.size(), 2);
            for (const QString& text : asked)
                QVERIFY2(text.startsWith(QStringLiteral("服务器 ") + key.section('/', 0, -2)),
                         qPrintable(text));
            for (const ScriptedPrompt::Event& e : sim.prompt.events)
                if (e.kind == ScriptedPrompt::Kind::Password)
                    QCOMPARE(e.rememberText, QStringLiteral("记住密码（保存在系统密钥环中）"));
            QCOMPARE(sim.keyring.kept, (QMap<QString, QString>{{key, "secret"}}));
            QVERIFY(storeLine(window).endsWith(QStringLiteral("（主管角色）")));
            QVERIFY(sim.prompt.questions().isEmpty());
            QCOMPARE(sim.prompt.unscripted, 0);
            window->setLanguage(QStringLiteral("en"));
            delete window;
            QCOMPARE(writtenSomewhere(sim.data.path()), QString());
            kept = sim.keyring.kept;
        }
        {
            // The kept password, without a question.
            SimWindow sim;
            sim.backend.unplug();
            sim.location = location;
            sim.keyring.kept = kept;
            MainWindow* window = sim.start();
            QTRY_VERIFY_WITH_TIMEOUT(!window->session().store().offline(), 20000);
            QCOMPARE(sim.keyring.reads, 1);
            QVERIFY(sim.prompt.texts(ScriptedPrompt::Kind::Password).isEmpty());
            QCOMPARE(sim.prompt.unscripted, 0);
        }
        {
            // Not ticked: nothing kept; a refusing keyring is told.
            SimWindow sim;
            sim.backend.unplug();
            sim.location = location;
            sim.prompt.passwords << QStringLiteral("secret");
            MainWindow* window = sim.start();
            QTRY_VERIFY_WITH_TIMEOUT(!window->session().store().offline(), 20000);
            QVERIFY(sim.keyring.kept.isEmpty());
            QVERIFY(sim.prompt.messages().isEmpty());
        }
        {
            SimWindow sim;
            sim.backend.unplug();
            sim.location = location;
            sim.keyring.refuse = true;
            sim.prompt.passwords << QStringLiteral("secret");
            sim.prompt.rememberTicks << true;
            MainWindow* window = sim.start();
            QTRY_VERIFY_WITH_TIMEOUT(!window->session().store().offline(), 20000);
            QCOMPARE(sim.prompt.messages(),
                     QStringList{QStringLiteral("无法将密码保存到密钥环；下次连接时会再次询问。")});
        }
        {
            // Cancel: offline, no Retry question after it.
            SimWindow sim;
            sim.backend.unplug();
            sim.location = location;
            sim.prompt.passwords << QString();
            MainWindow* window = sim.start();
            QTRY_COMPARE_WITH_TIMEOUT(sim.prompt.texts(ScriptedPrompt::Kind::Password).size(), 1,
                                      20000);
            QTRY_VERIFY(storeLine(window).endsWith(QStringLiteral("（离线）")));
            QVERIFY(window->session().store().offline());
            QVERIFY(sim.prompt.questions().isEmpty());
        }
    }
};

QTEST_MAIN(ServerWindowTest)
#include "tst_serverwindow.moc"
