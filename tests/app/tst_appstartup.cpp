// SPDX-License-Identifier: MIT
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/AppStartup.h"

using namespace colorcard;

class TestAppStartup : public QObject {
    Q_OBJECT

private:
    QString writeSheet(const QByteArray& text) {
        const QString path = directory_.filePath(QStringLiteral("sheet%1.css").arg(++sheets_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(text);
        return path;
    }

    QTemporaryDir directory_;
    int sheets_ = 0;

private slots:
    void initTestCase() { AppStartup::initResources(); }

    // Runs first, on the application's untouched look.
    void missingSheetKeepsTheDefaults() {
        const QPalette before = QApplication::palette();
        QVERIFY(!AppStartup::applyStyleSheet(directory_.filePath(QStringLiteral("none.css"))));
        QCOMPARE(QApplication::palette(), before);
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    void paletteComesFromTheFirstRule() {
        const QByteArray sheet = "QPalette{background:#12AB34;}*{outline:0px;color:#00BFFF;}";
        QVERIFY(AppStartup::applyStyleSheet(writeSheet(sheet)));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x12, 0xAB, 0x34));
        QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(0x12, 0xAB, 0x34));
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(sheet));

        // Read as Latin-1, whatever bytes follow.
        const QByteArray latin = "QPalette{background:#FFFFFF;}QLabel{qproperty-text:\"\xE9\";}";
        QVERIFY(AppStartup::applyStyleSheet(writeSheet(latin)));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(latin));
    }

    void sheetWithoutColourKeepsThePalette() {
        const QPalette before = QApplication::palette();
        const QByteArray sheet = "QWidget{background:#12AB34;}";
        QVERIFY(AppStartup::applyStyleSheet(writeSheet(sheet)));
        QCOMPARE(QApplication::palette(), before);
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(sheet));
    }

    void embeddedSheetIsWhiteWithLightBlueText() {
        QVERIFY(AppStartup::applyStyleSheet(QStringLiteral(":/qss/psblue.css")));
        QVERIFY(qApp->styleSheet().startsWith(
            QLatin1String("QPalette{background:#FFFFFF;}*{outline:0px;color:#00BFFF;}")));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::white));
        qApp->setStyleSheet(QString());
    }

    void sheetImagesAreEmbedded() {
        QFile file(QStringLiteral(":/qss/psblue.css"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromLatin1(file.readAll());
        QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        int images = 0;
        for (auto it = url.globalMatch(sheet); it.hasNext(); ++images) {
            const QString path = it.next().captured(1);
            QVERIFY2(path.startsWith(QLatin1String(":/qss/psblack/")), qPrintable(path));
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
        QVERIFY(images > 10);
        const QImage on(QStringLiteral(":/image/led_on.png"));
        const QImage off(QStringLiteral(":/image/led_off.png"));
        QVERIFY(!on.isNull() && !off.isNull());
        QVERIFY(on != off);
        // The LED fits the status label, which is at most 30 pixels high.
        QVERIFY(on.height() <= 30 && off.height() <= 30);
    }

    void translationsLoad() {
        for (const char* name : {"ColorCard_en", "ColorCard_zh"}) {
            QTranslator translator;
            QVERIFY2(translator.load(QString::fromLatin1(name), QStringLiteral(COLORCARD_BIN_DIR)),
                     name);
            QVERIFY(!translator.isEmpty());
        }
    }

    // The command line wins over the environment, which wins over the
    // settings; a password in the settings is never used from there.
    void storeLocationPrecedence_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        const QString server = "postgresql://alice@dbhost/lab";
        QTest::newRow("nothing: the default file") << ""
                                                   << ""
                                                   << ""
                                                   << "";
        QTest::newRow("setting") << ""
                                 << "" << server << server;
        QTest::newRow("setting without its password")
            << ""
            << ""
            << "postgresql://alice:secret@dbhost/lab" << server;
        QTest::newRow("environment over setting") << ""
                                                  << "/data/lab.db" << server << "/data/lab.db";
        QTest::newRow("command line over all") << server << "/data/lab.db"
                                               << "/x.db" << server;
    }
    void storeLocationPrecedence() {
        QFETCH(QString, commandLine);
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QSettings settings(dir.filePath("ColorCard.conf"), QSettings::IniFormat);
        if (!setting.isEmpty())
            settings.setValue("Store/Location", setting);
        const QByteArray before = qgetenv("COLORCARD_DATABASE");
        qputenv("COLORCARD_DATABASE", environment.toUtf8());
        const QString location = AppStartup::storeLocation(commandLine, &settings);
        qputenv("COLORCARD_DATABASE", before);
        QCOMPARE(location, expected);
        // A check reads no settings.
        if (environment.isEmpty() && commandLine.isEmpty())
            QCOMPARE(AppStartup::storeLocation(QString(), nullptr), QString());
    }

    void titleCarriesTheVersion() {
        QCOMPARE(AppStartup::windowTitle(), QStringLiteral("ColorCard V1.53"));
        QCOMPARE(AppStartup::activationMessage(), QStringLiteral("active!!!!!"));
    }
};

QTEST_MAIN(TestAppStartup)
#include "tst_appstartup.moc"
