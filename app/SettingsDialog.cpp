/*
 * Builds the settings dialog's four tabs and keeps the main window's SettingsModel in step with
 * them. Each control writes to the model as it changes, except while m_filling is set by
 * showOptions or showList, which load the model into the controls without writing it back. The
 * autoload page edits the AutoloadList in m_list, redraws it through showList, and writes or
 * removes the autostart entry; the overseer button starts Rampwarden or asks it over the session
 * bus to quit. The main window's settings button opens the dialog through showDialog, and done
 * writes the dialog's keys to the settings file.
 */
#include "SettingsDialog.h"

#include "AutoloadNow.h"
#include "BusNames.h"
#include "CurveFileDialogs.h"
#include "MainWindow.h"
#include "OverseerLink.h"
#include "ProgramStart.h"
#include "SettingsFile.h"
#include "Skins.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace rampello {

namespace {

// A hint in rich text; the accessible name of a control without a caption is its plain text.
void setHint(QWidget* widget, const QString& hint, bool nameFromHint = false)
{
    // The accessible name is the hint with its markup stripped and its whitespace collapsed, so
    // "Переместить файл<br><b>на строку вверх</b>" reads "Переместить файл на строку вверх".
    widget->setToolTip(hint);
    if (nameFromHint)
        widget->setAccessibleName(QTextDocumentFragment::fromHtml(hint).toPlainText().simplified());
}

template <typename Control> Control* named(Control* control, const char* objectName)
{
    control->setObjectName(objectName);
    // Only buttons with a caption get a name here; the '&' of a mnemonic is removed, so "&Save" is
    // read "Save".
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty())
        button->setAccessibleName(button->text().remove('&'));
    return control;
}

QCheckBox* checkBox(const QString& caption, const char* objectName)
{
    return named(new QCheckBox(caption), objectName);
}

QSpinBox* secondsField(int minimum, int maximum, const char* objectName)
{
    auto* field = named(new QSpinBox, objectName);
    // The range is set before any value, since a spin box starts at 0 to 99 and would clip a later
    // value such as 600.
    field->setRange(minimum, maximum);
    return field;
}

} // namespace

SettingsDialog::SettingsDialog(MainWindow& mainWindow)
    : QDialog(&mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_main(mainWindow)
{
    setObjectName("SettingsDialog");
    setWindowTitle(tr("Настройки"));
    // findPressed calls whatever askCurveFile holds; the default opens the curve file dialog.
    askCurveFile = [](QWidget* parent, const QString& startFolder) {
        return CurveFileDialogs::askOpen(parent, startFolder);
    };

    m_pages = named(new QTabWidget, "Pages");
    // Page indices follow this order: 0 autoload, 1 main window, 2 tool windows, 3 language;
    // showDialog and settingsPageRequested select pages by these numbers.
    m_pages->addTab(buildAutoloadPage(), tr("Автозагрузка в LUT"));
    m_pages->addTab(buildMainWindowPage(), tr("Настройка основного окна"));
    m_pages->addTab(buildToolWindowsPage(), tr("Настройки инструм. окон"));
    m_pages->addTab(buildLanguagePage(), tr("Язык"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);
    // 480 by 360 at least, and never smaller than its captions need (they are longer in some
    // fonts and languages).
    setMinimumSize(minimumSizeHint().expandedTo(QSize(480, 360)));
    resize(minimumSize());

    connectMainWindow();
}

SettingsDialog::~SettingsDialog() = default;

QWidget* SettingsDialog::buildAutoloadPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* label = new QLabel(tr("Файлы для автозагрузки (в порядке  возрастания номеров мониторов):"));
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, 3);

    m_listWidget = named(new QListWidget, "AutoloadList");
    setHint(m_listWidget, tr("Для ввода имён файлов<br><b>используйте нижележащее поле</b>"));
    // The list takes the label's text as its accessible name, having no caption of its own.
    m_listWidget->setAccessibleName(label->text());
    label->setBuddy(m_listWidget);
    // The list spans rows 1 to 4 and columns 0 and 1, leaving column 2 for the move buttons beside
    // it.
    grid->addWidget(m_listWidget, 1, 0, 4, 2);

    m_buttonUp = named(new QToolButton, "ButtonUp");
    m_buttonUp->setArrowType(Qt::UpArrow);
    setHint(m_buttonUp, tr("Переместить файл<br><b>на строку вверх</b>"), true);
    m_buttonDown = named(new QToolButton, "ButtonDown");
    m_buttonDown->setArrowType(Qt::DownArrow);
    setHint(m_buttonDown, tr("Переместить файл<br><b>на строку вниз</b>"), true);
    grid->addWidget(m_buttonUp, 1, 2);
    grid->addWidget(m_buttonDown, 2, 2);

    m_fileField = named(new QLineEdit, "FileField");
    setHint(m_fileField,
            tr("Введите сюда полное <b>имя файла</b> для автозагрузки, или найдите его кнопкой "
               "справа, и нажмите «Заменить»"),
            true);
    m_buttonFind = named(new QToolButton, "ButtonFind");
    setHint(m_buttonFind, tr("<b>Найти</b> файл<br>для автозагрузки..."), true);
    grid->addWidget(m_fileField, 5, 0, 1, 2);
    grid->addWidget(m_buttonFind, 5, 2);

    auto* buttons = new QHBoxLayout;
    m_buttonReplace = named(new QPushButton(tr("Заменить")), "ButtonReplace");
    m_buttonClear = named(new QPushButton(tr("Очистить")), "ButtonClear");
    m_buttonReset = named(new QPushButton(tr("Обнулить")), "ButtonReset");
    m_buttonCreate = named(new QPushButton(tr("Создать")), "ButtonCreate");
    setHint(m_buttonCreate, tr("Внести отмеченные галочками файлы<br>в автозагрузку"));
    m_buttonCancel = named(new QPushButton(tr("Отменить")), "ButtonCancel");
    setHint(m_buttonCancel, tr("Отменить автозагрузку"));
    m_buttonLoad = named(new QPushButton(tr("Загрузить")), "ButtonLoad");
    setHint(m_buttonLoad,
            tr("<b>Записать</b> данные <b>из файлов</b>,<br>уже внесённых в автозагрузку,<br><b>в "
               "LUT</b> видеокарт<br> <br><u><b>Ctrl+Alt+W</b></u>"));
    for (QPushButton* button :
         {m_buttonReplace, m_buttonClear, m_buttonReset, m_buttonCreate, m_buttonCancel, m_buttonLoad})
        buttons->addWidget(button);
    grid->addLayout(buttons, 6, 0, 1, 3);

    auto* options = named(new QGroupBox(tr(" Опци автозагрузки")), "GroupAutoloadOptions");
    auto* optionsLayout = new QGridLayout(options);
    m_checkDelay = checkBox(tr("Задержка загрузки:"), "CheckDelay");
    setHint(m_checkDelay,
            tr("Задержка даёт другим программам, меняющим LUT при входе в систему,<br>закончить "
               "загрузку первыми"));
    m_spinDelay = secondsField(0, 600, "SpinDelay");
    // Only a starting value; showOptions puts the model's Delay here when the dialog opens.
    m_spinDelay->setValue(60);
    setHint(m_spinDelay, tr("Задержка автозагрузки<br>в секундах (<i>0-600</i>)"));
    m_spinDelay->setAccessibleName(m_checkDelay->text());
    optionsLayout->addWidget(m_checkDelay, 0, 0);
    optionsLayout->addWidget(m_spinDelay, 0, 1);
    grid->addWidget(options, 7, 0);

    auto* overseer = named(new QGroupBox(tr(" Надсмотрщик")), "GroupOverseer");
    auto* overseerLayout = new QGridLayout(overseer);
    m_checkRampwarden = checkBox(tr("Запускать вместе с загрузкой LUT"), "CheckRampwarden");
    auto* intervalLabel = new QLabel(tr("Интервал контроля:"));
    // Seconds, 1 to 600; overseerParameters turns them into milliseconds, so 5 is passed as
    // "/t5000".
    m_spinTimerLoad = secondsField(1, 600, "SpinTimerLoad");
    m_spinTimerLoad->setValue(1);
    m_spinTimerLoad->setAccessibleName(intervalLabel->text());
    intervalLabel->setBuddy(m_spinTimerLoad);
    m_checkForceLoad = checkBox(tr("Циклическая загрузка без проверки"), "CheckForceLoad");
    m_checkDifferences = checkBox(tr("Различия"), "CheckDifferences");
    setHint(m_checkDifferences, tr("Записывать различия LUT в файлы differences_before.txt и "
                                   "differences_after.txt<br>в папке программы"));
    m_buttonOverseer = named(new QPushButton(tr("Запустить сейчас")), "ButtonOverseer");
    // Checkable, so its pressed state shows whether Rampwarden runs; setOverseerButton sets it
    // with signals blocked.
    m_buttonOverseer->setCheckable(true);
    setHint(m_buttonOverseer, tr("Запуск и остановка надсмотрщика в реальном времени.<br>После изменения его "
                                 "настроек надсмотрщик нужно перезапустить"));
    overseerLayout->addWidget(m_checkRampwarden, 0, 0, 1, 2);
    overseerLayout->addWidget(intervalLabel, 1, 0);
    overseerLayout->addWidget(m_spinTimerLoad, 1, 1);
    overseerLayout->addWidget(m_checkForceLoad, 2, 0, 1, 2);
    overseerLayout->addWidget(m_checkDifferences, 3, 0);
    overseerLayout->addWidget(m_buttonOverseer, 3, 1);
    grid->addWidget(overseer, 7, 1, 1, 2);

    connect(m_listWidget, &QListWidget::currentRowChanged, this, &SettingsDialog::listSelectionChanged);
    connect(m_listWidget, &QListWidget::itemChanged, this, &SettingsDialog::listItemChanged);
    // Each list edit changes m_list and then redraws the whole list, which also copies it into the
    // model.
    connect(m_buttonUp, &QToolButton::clicked, this, [this] {
        m_list.moveUp();
        showList();
    });
    connect(m_buttonDown, &QToolButton::clicked, this, [this] {
        m_list.moveDown();
        showList();
    });
    connect(m_buttonFind, &QToolButton::clicked, this, &SettingsDialog::findPressed);
    connect(m_buttonReplace, &QPushButton::clicked, this, [this] {
        // replace refuses a path with a line break; the list is redrawn either way.
        if (!m_list.replace(m_fileField->text().toStdString()))
            showMessage(tr("Путь к файлу содержит перевод строки и не может быть внесён в автозагрузку."));
        showList();
    });
    connect(m_buttonClear, &QPushButton::clicked, this, [this] {
        m_list.clear();
        showList();
    });
    connect(m_buttonReset, &QPushButton::clicked, this, [this] {
        // The reset list is sized by the main window's number of monitor tabs.
        m_list.reset(m_main.monitorTabCount());
        showList();
    });
    connect(m_buttonCreate, &QPushButton::clicked, this, &SettingsDialog::createPressed);
    connect(m_buttonCancel, &QPushButton::clicked, this, &SettingsDialog::cancelPressed);
    connect(m_buttonLoad, &QPushButton::clicked, this, &SettingsDialog::loadNowPressed);
    // The same key as the main window's LoadAutoload command, owned by the dialog so it acts while
    // the dialog has focus.
    auto* loadKey = new QShortcut(QKeySequence("Ctrl+Alt+W"), this);
    connect(loadKey, &QShortcut::activated, this, &SettingsDialog::loadNowPressed);
    // Its state change acts, however it came: a click, Space, or a screen reader's toggle action.
    connect(m_buttonOverseer, &QPushButton::toggled, this, &SettingsDialog::overseerToggled);
    // Any option change rewrites every loader and tool-window option in the model through
    // takeOptions.
    for (QCheckBox* check : {m_checkDelay, m_checkRampwarden, m_checkForceLoad, m_checkDifferences})
        connect(check, &QCheckBox::toggled, this, &SettingsDialog::takeOptions);
    for (QSpinBox* field : {m_spinDelay, m_spinTimerLoad})
        connect(field, &QSpinBox::valueChanged, this, &SettingsDialog::takeOptions);
    return page;
}

QWidget* SettingsDialog::buildMainWindowPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    m_checkMemPos = checkBox(tr("Запоминать размер и положение окна приложения"), "CheckMemPos");
    m_checkIniDir =
        checkBox(tr("Хранить настройки и логи в папке программы (нужны права на запись)"), "CheckIniDir");
    setIniDirHint();
    m_checkHints = checkBox(tr("Включить подсказки"), "CheckHints");
    m_checkSkins = checkBox(tr("Включить стили"), "CheckSkins");
    m_checkExtendedBorders = checkBox(tr("Включить расширенный стиль границ окон"), "CheckExtendedBorders");
    // The box stays, and its enabled state follows the skins box below, but where the program's
    // style draws no borders its hint and accessible description say it has no effect.
    if (!Skins::kDrawsWindowBorders) {
        const QString reason = tr("Границы окон на этой платформе рисует оконный менеджер,<br>а не стиль "
                                  "программы: настройка не действует");
        setHint(m_checkExtendedBorders, reason);
        m_checkExtendedBorders->setAccessibleDescription(
            QTextDocumentFragment::fromHtml(reason).toPlainText().simplified());
    }
    auto* skinLabel = new QLabel(tr("Выбор стиля:"));
    m_comboSkin = named(new QComboBox, "ComboSkin");
    m_comboSkin->setAccessibleName(skinLabel->text());
    skinLabel->setBuddy(m_comboSkin);
    auto* graphs = named(new QGroupBox(tr(" Графики основного окна: ")), "GroupGraphs");
    m_checkAxes = checkBox(tr("Отображать сетку и оси координат"), "CheckAxes");
    (new QVBoxLayout(graphs))->addWidget(m_checkAxes);
    auto* openFolder = named(new QPushButton(tr("Открыть папку настроек")), "ButtonOpenFolder");
    auto* defaults = named(new QPushButton(tr("Настройки по умолчанию")), "ButtonDefaults");
    setHint(defaults, tr("Все инструментальные окна будут закрыты,<br>а все настройки сброшены"));

    for (QWidget* widget : std::initializer_list<QWidget*>{m_checkMemPos, m_checkIniDir, m_checkHints,
                                                           m_checkSkins, m_checkExtendedBorders})
        layout->addWidget(widget);
    auto* skinRow = new QHBoxLayout;
    skinRow->addWidget(skinLabel);
    skinRow->addWidget(m_comboSkin, 1);
    layout->addLayout(skinRow);
    layout->addWidget(graphs);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(openFolder);
    buttonRow->addStretch();
    buttonRow->addWidget(defaults);
    layout->addLayout(buttonRow);
    layout->addStretch();

    // Each handler on this page returns under m_filling, so loading the model into the controls
    // does not call the model's setters again, some of which act at once or can throw.
    connect(m_checkMemPos, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_main.settings().MemPos = on;
    });
    connect(m_checkIniDir, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        try {
            // A failure is shown in a message box instead of leaving the slot as an exception.
            m_main.settings().setIniDir(on);
        } catch (const std::exception& error) {
            showMessage(QString::fromUtf8(error.what()));
        }
    });
    connect(m_checkHints, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_main.settings().setHints(on);
    });
    connect(m_checkSkins, &QCheckBox::toggled, this, [this](bool on) {
        // Runs even while filling, so the border box and skin list follow the skins box however it
        // was set.
        m_checkExtendedBorders->setEnabled(on && Skins::kDrawsWindowBorders);
        m_comboSkin->setEnabled(on);
        if (!m_filling)
            m_main.settings().setSkins(on);
    });
    connect(m_checkExtendedBorders, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_main.settings().setExtendedBorders(on);
    });
    connect(m_comboSkin, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        // An empty name, such as the combo box reports while it is cleared, is ignored.
        if (m_filling || name.isEmpty())
            return;
        SettingsModel& settings = m_main.settings();
        settings.SkinName = name.toStdString();
        settings.setSkins(settings.Skins()); // puts the chosen skin into effect
    });
    connect(m_checkAxes, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_main.settings().setAxes(on);
    });
    connect(openFolder, &QPushButton::clicked, this, [this] {
        // Opens the settings folder through the desktop's handler for local folders.
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString(m_main.settings().folder().path())));
    });
    connect(defaults, &QPushButton::clicked, this, &SettingsDialog::defaultsPressed);
    return page;
}

QWidget* SettingsDialog::buildToolWindowsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_checkToolMemPos =
        checkBox(tr("Запоминать размер и положение инструментальных окон"), "CheckToolMemPos");
    m_checkFrequentLabels =
        checkBox(tr("Показывать метки точек на графике максимально часто"), "CheckFrequentLabels");
    layout->addWidget(m_checkToolMemPos);
    layout->addWidget(m_checkFrequentLabels);

    auto* tables = named(new QGroupBox(tr("Генерируемые тестовые таблицы")), "GroupTestTables");
    auto* tablesLayout = new QGridLayout(tables);
    m_checkStayOnTop = checkBox(tr("Окна тестовых таблиц всегда оставлять наверху"), "CheckStayOnTop");
    m_checkOpen = checkBox(tr("Запоминать открытые таблицы"), "CheckOpen");
    m_checkMemPosTests = checkBox(tr("Запоминать расположение таблиц"), "CheckMemPosTests");
    tablesLayout->addWidget(m_checkStayOnTop, 0, 0, 1, 4);
    tablesLayout->addWidget(m_checkOpen, 1, 0, 1, 4);
    tablesLayout->addWidget(m_checkMemPosTests, 2, 0, 1, 4);
    tablesLayout->addWidget(new QLabel(tr("Размеры квадрата:")), 3, 0, 1, 4);
    auto* widthLabel = new QLabel(tr("Ширина:"));
    auto* heightLabel = new QLabel(tr("Высота:"));
    m_spinWidth = named(new QSpinBox, "SpinWidth");
    m_spinHeight = named(new QSpinBox, "SpinHeight");
    // Both sides run 50 to 500 in steps of 2 from 50, so the arrows keep them even; a typed odd
    // value is made even in squareSizeChanged.
    for (QSpinBox* field : {m_spinWidth, m_spinHeight}) {
        field->setRange(50, 500);
        field->setSingleStep(2);
        field->setValue(50);
    }
    m_spinWidth->setAccessibleName(widthLabel->text());
    m_spinHeight->setAccessibleName(heightLabel->text());
    widthLabel->setBuddy(m_spinWidth);
    heightLabel->setBuddy(m_spinHeight);
    tablesLayout->addWidget(widthLabel, 4, 0);
    tablesLayout->addWidget(m_spinWidth, 4, 1);
    tablesLayout->addWidget(heightLabel, 4, 2);
    tablesLayout->addWidget(m_spinHeight, 4, 3);
    layout->addWidget(tables);

    auto* where = named(new QGroupBox(tr("При открытии инструментального окна открывать тестовую таблицу:")),
                        "GroupTestTable");
    auto* whereLayout = new QVBoxLayout(where);
    m_radioInside = named(new QRadioButton(tr("внутри инструментального окна")), "RadioInside");
    m_radioSeparate = named(new QRadioButton(tr("в отдельном окне слева вверху")), "RadioSeparate");
    // Separate is the starting choice until showOptions loads MainTestTable.
    m_radioSeparate->setChecked(true);
    whereLayout->addWidget(m_radioInside);
    whereLayout->addWidget(m_radioSeparate);
    layout->addWidget(where);
    layout->addStretch();

    // The list mixes check boxes and a radio button, so its type is named. Only m_radioSeparate is
    // connected: the two radios share a group box and exclude each other, so any change of choice
    // toggles it.
    for (QAbstractButton* check :
         std::initializer_list<QAbstractButton*>{m_checkToolMemPos, m_checkFrequentLabels, m_checkStayOnTop,
                                                 m_checkOpen, m_checkMemPosTests, m_radioSeparate})
        connect(check, &QAbstractButton::toggled, this, &SettingsDialog::takeOptions);
    // The flag tells squareSizeChanged which side of TableSize to write.
    connect(m_spinWidth, &QSpinBox::valueChanged, this, [this] { squareSizeChanged(m_spinWidth, true); });
    connect(m_spinHeight, &QSpinBox::valueChanged, this, [this] { squareSizeChanged(m_spinHeight, false); });
    return page;
}

QWidget* SettingsDialog::buildLanguagePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Each row gives a radio's caption, object name, hint and the language it selects.
    const struct
    {
        QString caption;
        const char* name;
        QString hint;
        LanguageChoice choice;
    } buttons[] = {
        {tr("Автоопределение (autodetect)"), "RadioLanguageAuto",
         tr("Язык по языку системы<br>Language of the system"), LanguageChoice::Automatic},
        {tr("Русский"), "RadioLanguageRussian", tr("Язык для приложения - <b>русский</b>"), LanguageChoice::Russian},
        {tr("English"), "RadioLanguageEnglish", tr("Language for the application - <b>English</b>"),
         LanguageChoice::English}};
    for (const auto& button : buttons) {
        auto* radio = named(new QRadioButton(button.caption), button.name);
        setHint(radio, button.hint);
        // Kept by the choice's value, so showOptions and the subscription below can check the
        // button for a language.
        m_languageButtons[size_t(button.choice)] = radio;
        const LanguageChoice choice = button.choice;
        // The language changes at once: every open window takes it.
        connect(radio, &QRadioButton::toggled, this, [this, choice](bool on) {
            if (on && !m_filling)
                m_main.settings().setLanguage(choice);
        });
        layout->addWidget(radio);
    }
    layout->addStretch();
    // When the language changes elsewhere, the matching button is checked here too.
    m_languageSubscription = m_main.settings().notify.languageChanged.subscribe([this](LanguageChoice choice) {
        // Only the newly checked button is blocked, so setLanguage is not called back; the button
        // it replaces still emits toggled(false), which the handler ignores.
        const QSignalBlocker block(m_languageButtons[size_t(choice)]);
        m_languageButtons[size_t(choice)]->setChecked(true);
    });
    return page;
}

void SettingsDialog::setIniDirHint()
{
    // The folder is escaped because the hint is rich text; a '<' or '&' in the path would
    // otherwise be read as markup.
    setHint(m_checkIniDir,
            tr("Иначе настройки и логи хранятся в папке пользователя<br>%1")
                .arg(QString::fromStdString(m_main.settings().folder().perUserFolder()).toHtmlEscaped()));
}

// The check on m_checkIniDir covers a language change before the main-window page exists.
void SettingsDialog::changeEvent(QEvent* event)
{
    // The texts from tr() are translated again by LanguageFiles; this hint holds a folder.
    if (event->type() == QEvent::LanguageChange && m_checkIniDir)
        setIniDirHint();
    QDialog::changeEvent(event);
}

void SettingsDialog::connectMainWindow()
{
    // Releasing the button closes only a visible dialog; done releases the button as well, and
    // m_closing ends that round trip.
    connect(&m_main, &MainWindow::settingsButtonToggled, this, [this](bool pressed) {
        if (pressed)
            showDialog();
        else if (isVisible())
            close();
    });
    connect(&m_main, &MainWindow::curveFileChosen, this,
            [this](const QString& path) { m_fileField->setText(path); });
    connect(&m_main, &MainWindow::loadAutoloadFilesRequested, this, &SettingsDialog::loadNowPressed);
    // Requests while the dialog is hidden are dropped; showDialog always opens at page 0.
    connect(&m_main, &MainWindow::settingsPageRequested, this, [this](int page) {
        if (isVisible())
            m_pages->setCurrentIndex(page);
    });
    connect(&m_main, &MainWindow::overseerButtonChanged, this, &SettingsDialog::setOverseerButton);
}

void SettingsDialog::setVisible(bool visible)
{
    // The icon is taken once, from the style in effect at the first showing; later showings keep
    // it.
    if (visible && m_buttonFind->icon().isNull())
        m_buttonFind->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    QDialog::setVisible(visible);
}

void SettingsDialog::showDialog()
{
    // The overseer button is set from the bus first, so it is right before the dialog appears.
    SetButton();
    // The autostart entry is read once and serves both the button states and the list.
    const std::optional<std::string> value = AutostartEntry().read();
    setEntryExists(value.has_value());
    showOptions();
    m_list.fill(value, SettingsFile(m_main.settings()), m_main.monitorTabCount());
    showList();
    m_pages->setCurrentIndex(0);
    if (!isVisible()) {
        // Centered on the main window only when hidden: with a frame centered at 800,450 and a 480
        // by 360 dialog, the corner goes to 560,270. A dialog already shown keeps its place and is
        // raised.
        const QRect main = m_main.frameGeometry();
        move(main.center() - QPoint(width() / 2, height() / 2));
        show();
    }
    raise();
    activateWindow();
}

void SettingsDialog::showList()
{
    // While the list is rebuilt, m_filling stops the widget's row and item signals from reaching
    // listSelectionChanged and listItemChanged.
    m_filling = true;
    m_listWidget->clear();
    const std::vector<AutoloadLine>& lines = m_list.lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        // Lines are numbered from 1: the third shows as "3. " and its text.
        auto* item = new QListWidgetItem(
            QString("%1. %2").arg(k + 1).arg(QString::fromStdString(lines[k].text)), m_listWidget);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(lines[k].ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_listWidget->setCurrentRow(m_list.selected());
    m_filling = false;
    // The main window's own write at its close keeps the list too.
    m_main.settings().autoloadList = lines;
    updateMoveButtons();
}

void SettingsDialog::listSelectionChanged(int row)
{
    // A row of -1 comes when the list is cleared or empty.
    if (m_filling || row < 0)
        return;
    m_list.select(row);
    updateMoveButtons();
}

void SettingsDialog::listItemChanged()
{
    if (m_filling)
        return;
    std::vector<AutoloadLine>& lines = m_list.lines();
    // Stops at the shorter of the widget and the list, should they differ.
    for (int k = 0; k < m_listWidget->count() && k < int(lines.size()); ++k)
        lines[size_t(k)].ticked = m_listWidget->item(k)->checkState() == Qt::Checked;
    // Copied into the model at once, so a tick change is kept by the main window's write at close.
    m_main.settings().autoloadList = lines;
}

void SettingsDialog::updateMoveButtons()
{
    // With no selected line the move buttons keep the state they had.
    if (m_list.selected() < 0)
        return;
    m_buttonUp->setEnabled(m_list.canMoveUp());
    m_buttonDown->setEnabled(m_list.canMoveDown());
}

void SettingsDialog::setEntryExists(bool exists)
{
    m_buttonCancel->setEnabled(exists);
    m_buttonLoad->setEnabled(exists);
    // The accessible name is set again, as named() took it only from the first caption.
    m_buttonCreate->setText(exists ? tr("Изменить") : tr("Создать"));
    m_buttonCreate->setAccessibleName(m_buttonCreate->text());
}

void SettingsDialog::createPressed()
{
    std::string reason;
    const AutoloadList::Registration result =
        m_list.registerEntry(AutostartEntry(), m_main.paths().programPath(), &reason);
    // The list is redrawn before the result is handled, as registration may have changed it.
    showList();
    switch (result) {
    case AutoloadList::Registration::Written:
        setEntryExists(true);
        break;
    case AutoloadList::Registration::LineBreak:
        // Nothing was written: the entry stays as it was.
        showMessage(tr("Путь к файлу или к программе содержит перевод строки; такой путь нельзя внести в "
                       "автозагрузку. Автозагрузка не изменена."));
        // The buttons follow whatever entry is stored, read again.
        setEntryExists(AutostartEntry().read().has_value());
        break;
    case AutoloadList::Registration::Failed:
        // After a failure Cancel and Load are off, while Create keeps its caption.
        m_buttonCancel->setEnabled(false);
        m_buttonLoad->setEnabled(false);
        break;
    }
    m_main.TestWarningRegPath();
}

void SettingsDialog::cancelPressed()
{
    // A failed removal keeps Cancel and Load enabled.
    if (AutostartEntry().remove()) {
        setEntryExists(false);
    } else {
        m_buttonCancel->setEnabled(true);
        m_buttonLoad->setEnabled(true);
    }
    m_main.TestWarningRegPath();
}

void SettingsDialog::loadNowPressed()
{
    // load returns the monitors whose LUT was written; only when one of them is the number
    // NewTabGlobal gives is the main window's table filled again.
    const std::vector<int> loaded =
        AutoloadNow::load(AutostartEntry().read(), m_main.MyMonitors(), m_main.errorLog());
    for (const int monitor : loaded)
        if (monitor == m_main.NewTabGlobal())
            m_main.refillCurrentMonitor();
}

void SettingsDialog::findPressed()
{
    // An empty path means the dialog was cancelled; a chosen one is shown with native separators.
    const QString path = askCurveFile(this, m_main.curveStartFolder());
    if (!path.isEmpty())
        m_fileField->setText(QDir::toNativeSeparators(path));
}

void SettingsDialog::setOverseerButton(bool pressed)
{
    // Blocked so that showing the state does not call overseerToggled and start or stop Rampwarden
    // again.
    const QSignalBlocker block(m_buttonOverseer);
    m_buttonOverseer->setChecked(pressed);
    m_buttonOverseer->setText(pressed ? tr("Остановить") : tr("Запустить сейчас"));
    m_buttonOverseer->setAccessibleName(m_buttonOverseer->text());
}

void SettingsDialog::SetButton()
{
    setOverseerButton(OverseerLink::isRunning());
}

void SettingsDialog::overseerToggled(bool pressed)
{
    setOverseerButton(pressed);
    if (pressed) {
        // Pressing while Rampwarden already runs only shows the button pressed.
        if (OverseerLink::isRunning())
            return;
        // The folder is joined with no separator added, so it must end with '/', as
        // ProgramPaths::ofRunningProgram gives it.
        const std::string path = m_main.paths().programFolder + OverseerLink::kProgramName;
        const ProgramStartResult result = startProgram(
            path, OverseerLink::parameters(m_spinTimerLoad->value(), m_checkForceLoad->isChecked(),
                                           m_checkDifferences->isChecked()));
        // The button stays pressed after a failed start, as the user left it.
        if (!result.started())
            showMessage(OverseerLink::startErrorText(result, path));
        return;
    }
    if (!OverseerLink::isRunning())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The watcher and the timer both end the wait loop, whichever comes first: the name released
    // or kOverseerQuitWaitMs passed.
    QDBusServiceWatcher watcher(bus::kOverseerService, bus, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop wait;
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &wait, &QEventLoop::quit);
    // Both are connected before Quit is sent, so a release right after the call is not missed.
    QTimer::singleShot(kOverseerQuitWaitMs, &wait, &QEventLoop::quit);
    QDBusInterface overseer(bus::kOverseerService, bus::kOverseerPath, bus::kOverseerInterface, bus);
    // asyncCall does not wait for a reply; the end is seen through the watcher, and the loop is
    // skipped when the name is gone already.
    overseer.asyncCall("Quit");
    // The user's input waits while Rampwarden ends, so that the button cannot be pressed again
    // half-way; the wait is bounded.
    if (OverseerLink::isRunning())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Still running after the wait means the timer ended it: the button is pressed again and the
    // message gives the wait in whole seconds.
    if (OverseerLink::isRunning()) {
        setOverseerButton(true);
        showMessage(tr("Надсмотрщик Rampwarden не завершился за %1 с. Он продолжает работать; попробуйте "
                       "остановить его ещё раз или завершите его из меню в области уведомлений.")
                        .arg(kOverseerQuitWaitMs / 1000));
    }
}

void SettingsDialog::defaultsPressed()
{
    // When the main window reports no reset, the controls stay as they are.
    if (!m_main.resetSettingsToDefaults())
        return;
    // After a reset the controls and the list are loaded again from the model and the stored
    // entry.
    showOptions();
    m_list.fill(AutostartEntry().read(), SettingsFile(m_main.settings()), m_main.monitorTabCount());
    showList();
}

void SettingsDialog::showOptions()
{
    // The controls' signals still fire while filling, but each handler returns at once.
    m_filling = true;
    const SettingsModel& model = m_main.settings();
    m_checkDelay->setChecked(model.loader.IsDelay);
    m_spinDelay->setValue(model.loader.Delay);
    m_checkRampwarden->setChecked(model.loader.Rampwarden);
    m_spinTimerLoad->setValue(model.loader.TimerLoad);
    m_checkForceLoad->setChecked(model.loader.RampwardenForceLoad);
    m_checkDifferences->setChecked(model.loader.Differences);

    m_languageButtons[size_t(model.language())]->setChecked(true);
    m_checkMemPos->setChecked(model.MemPos);
    m_checkIniDir->setChecked(model.IniDir());
    m_checkHints->setChecked(model.Hints());
    m_checkSkins->setChecked(model.Skins());
    m_checkExtendedBorders->setChecked(model.ExtendedBorders());
    m_checkExtendedBorders->setEnabled(model.Skins() && Skins::kDrawsWindowBorders);
    m_comboSkin->setEnabled(model.Skins());
    fillSkins();
    m_checkAxes->setChecked(model.Axes());

    m_checkToolMemPos->setChecked(model.toolWindows.MemPos);
    m_checkFrequentLabels->setChecked(model.toolWindows.FrequentLabels);
    m_checkStayOnTop->setChecked(model.toolWindows.StayOnTop);
    m_checkOpen->setChecked(model.toolWindows.Open);
    m_checkMemPosTests->setChecked(model.toolWindows.MemPosTests);
    (model.toolWindows.MainTestTable ? m_radioSeparate : m_radioInside)->setChecked(true);
    m_spinWidth->setValue(model.TableSize.WidthTestSquare);
    m_spinHeight->setValue(model.TableSize.HeightTestSquare);
    m_filling = false;
}

// Reads every loader and tool-window option in one pass, so a change to any one writes the others
// unchanged.
void SettingsDialog::takeOptions()
{
    if (m_filling)
        return;
    SettingsModel& model = m_main.settings();
    model.loader.IsDelay = m_checkDelay->isChecked();
    model.loader.Delay = m_spinDelay->value();
    model.loader.Rampwarden = m_checkRampwarden->isChecked();
    model.loader.TimerLoad = m_spinTimerLoad->value();
    model.loader.RampwardenForceLoad = m_checkForceLoad->isChecked();
    model.loader.Differences = m_checkDifferences->isChecked();
    model.toolWindows.MemPos = m_checkToolMemPos->isChecked();
    model.toolWindows.FrequentLabels = m_checkFrequentLabels->isChecked();
    model.toolWindows.StayOnTop = m_checkStayOnTop->isChecked();
    model.toolWindows.Open = m_checkOpen->isChecked();
    model.toolWindows.MemPosTests = m_checkMemPosTests->isChecked();
    model.toolWindows.MainTestTable = m_radioSeparate->isChecked();
}

void SettingsDialog::fillSkins()
{
    const QString folder = Skins::skinFolder(QString::fromStdString(m_main.paths().programFolder));
    // The internal skin comes first, then each .qss file by name without its last suffix, so
    // "dark.blue.qss" lists as "dark.blue".
    QStringList names{Skins::kInternalSkinName};
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.qss"}, QDir::Files, QDir::Name))
        names << file.completeBaseName();
    const QString current = QString::fromStdString(m_main.settings().SkinName);
    // A stored name with no file is still listed, so the current choice is kept.
    if (!names.contains(current))
        names << current;
    m_comboSkin->clear();
    m_comboSkin->addItems(names);
    m_comboSkin->setCurrentText(current);
}

// Zero becomes 50 and an odd side rounds up: 51 gives 52, 499 gives 500, and an even side stays.
int SettingsDialog::testSquareSide(int field)
{
    const int side = field == 0 ? 50 : field;
    return side % 2 ? side + 1 : side;
}

void SettingsDialog::squareSizeChanged(QSpinBox* field, bool width)
{
    if (m_filling)
        return;
    // The even side always goes to the model, even when the field shows an odd one.
    const int side = testSquareSide(field->value());
    TTableSize& size = m_main.settings().TableSize;
    (width ? size.WidthTestSquare : size.HeightTestSquare) = side;
    // Typing 75 stores 76 and shows 76; the field is blocked so this slot does not run again.
    if (side % 2 == 0 && field->value() % 2 == 1) {
        const QSignalBlocker block(field);
        field->setValue(side);
    }
}

void SettingsDialog::showMessage(const QString& text)
{
    // A warning box titled with the dialog's title.
    QMessageBox::warning(this, windowTitle(), text);
}

void SettingsDialog::done(int result)
{
    // Releasing the main window's settings button asks this dialog to close once more.
    if (m_closing)
        return;
    // Set around the whole close, so the call that releasing the button brings back returns early.
    m_closing = true;
    finishClosing();
    QDialog::done(result);
    // Cleared afterwards, so a later close runs in full.
    m_closing = false;
}

void SettingsDialog::finishClosing()
{
    // Releasing the button first is what brings this method back, stopped by m_closing.
    m_main.setSettingsButtonPressed(false);
    // The options are taken from the controls once more and the list copied before the keys are
    // written.
    takeOptions();
    SettingsModel& model = m_main.settings();
    model.autoloadList = m_list.lines();
    try {
        // A failed write is shown in a message box, and the dialog closes all the same.
        SettingsFile(model).writeDialogKeys();
    } catch (const std::exception& error) {
        showMessage(QString::fromUtf8(error.what()));
    }
}

} // namespace rampello
