<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CalibrationFiles</name>
    <message>
        <source>Rampello: %1, %2</source>
        <translation>Rampello: %1, %2</translation>
    </message>
    <message>
        <source>в профиле нет калибровки (тега vcgt)</source>
        <translation>the profile holds no calibration (no vcgt tag)</translation>
    </message>
    <message>
        <source>Экспорт LUT в профиль ICC или файл .cal</source>
        <translation>Export the LUT to an ICC profile or a .cal file</translation>
    </message>
    <message>
        <source>Профиль ICC (*.icc)</source>
        <translation>ICC profile (*.icc)</translation>
    </message>
    <message>
        <source>Файл калибровки ArgyllCMS (*.cal)</source>
        <translation>ArgyllCMS calibration file (*.cal)</translation>
    </message>
    <message>
        <source>Импорт LUT из профиля ICC или файла .cal</source>
        <translation>Import the LUT from an ICC profile or a .cal file</translation>
    </message>
    <message>
        <source>Калибровки (*.icc *.icm *.ICC *.ICM *.cal)</source>
        <translation>Calibrations (*.icc *.icm *.ICC *.ICM *.cal)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>ChannelChoiceDialog</name>
    <message>
        <source>Выберите канал</source>
        <translation>Choose a channel</translation>
    </message>
    <message>
        <source>Открываемый файл содержит сведения только об одном цвете.</source>
        <translation>The file being opened holds data for one colour only.</translation>
    </message>
    <message>
        <source>В канал какого цвета их считать?</source>
        <translation>Which colour channel should it be read into?</translation>
    </message>
    <message>
        <source>Считать данные&lt;br&gt;в красный канал</source>
        <translation>Read the data&lt;br&gt;into the red channel</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Считать данные&lt;br&gt;в зелёный канал</source>
        <translation>Read the data&lt;br&gt;into the green channel</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Считать данные&lt;br&gt;в синий канал</source>
        <translation>Read the data&lt;br&gt;into the blue channel</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>CmsTexts</name>
    <message>
        <source>Профиль GRAY не может быть ассоциирован с изображением RGB</source>
        <translation>A GRAY profile cannot be assigned to an RGB image</translation>
    </message>
    <message>
        <source>Профиль RGB не может быть ассоциирован с изображением GRAY</source>
        <translation>An RGB profile cannot be assigned to a GRAY image</translation>
    </message>
    <message>
        <source>Ошибка конвертирования изображения RGB в GRAY</source>
        <translation>Error converting the RGB image to GRAY</translation>
    </message>
    <message>
        <source>Ошибка конвертирования изображения RGB16 в GRAY16</source>
        <translation>Error converting the RGB16 image to GRAY16</translation>
    </message>
    <message>
        <source>Все трансформации отключены</source>
        <translation>All transforms are off</translation>
    </message>
    <message>
        <source>Входной профиль в трансформации 1 не определён: %1</source>
        <translation>The input profile of transform 1 is not set: %1</translation>
    </message>
    <message>
        <source>Выходной профиль в трансформации 1 не определён</source>
        <translation>The output profile of transform 1 is not set</translation>
    </message>
    <message>
        <source>Входной профиль в трансформации 2 не определён</source>
        <translation>The input profile of transform 2 is not set</translation>
    </message>
    <message>
        <source>Выходной профиль в трансформации 2 не определён</source>
        <translation>The output profile of transform 2 is not set</translation>
    </message>
    <message>
        <source>Не сосканировался Bitmap для преобразования генерируемого теста</source>
        <translation>Could not capture the bitmap to convert the generated test table</translation>
    </message>
    <message>
        <source>Не сосканировался Bitmap для преобразования генерируемого теста внутри инструментального окна</source>
        <translation>Could not capture the bitmap to convert the generated test table inside the tool window</translation>
    </message>
</context>
<context>
    <name>ColorSpaceBox</name>
    <message>
        <source>Текущее &lt;b&gt;цветовое пространство&lt;/b&gt;</source>
        <translation>Current &lt;b&gt;colour space&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Гамма текущего &lt;b&gt;цветового пространства&lt;/b&gt;</source>
        <translation>Gamma of the current &lt;b&gt;colour space&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ColourModuleWindow</name>
    <message>
        <source>Ввод (сканеры, цифровые камеры)</source>
        <translation>Input (scanners, digital cameras)</translation>
    </message>
    <message>
        <source>Отображение (мониторы)</source>
        <translation>Display (monitors)</translation>
    </message>
    <message>
        <source>Вывод (принтеры, плоттеры, цветопробы)</source>
        <translation>Output (printers, plotters, proofers)</translation>
    </message>
    <message>
        <source>Связующие или «колорайзеры»</source>
        <translation>Device links or &quot;colorizers&quot;</translation>
    </message>
    <message>
        <source>Абстрактные</source>
        <translation>Abstract</translation>
    </message>
    <message>
        <source>Цветовые пространства</source>
        <translation>Colour spaces</translation>
    </message>
    <message>
        <source>Именованные цвета</source>
        <translation>Named colours</translation>
    </message>
    <message>
        <source>устройств ввода</source>
        <translation>input device class</translation>
    </message>
    <message>
        <source>мониторного класса</source>
        <translation>display class</translation>
    </message>
    <message>
        <source>устройств вывода</source>
        <translation>output device class</translation>
    </message>
    <message>
        <source>связи с устройством</source>
        <translation>device link class</translation>
    </message>
    <message>
        <source>абстрактный</source>
        <translation>abstract class</translation>
    </message>
    <message>
        <source>цветового пространства</source>
        <translation>colour space class</translation>
    </message>
    <message>
        <source>именованных цветов</source>
        <translation>named colour class</translation>
    </message>
    <message>
        <source>Выберите профиль</source>
        <translation>Choose a profile</translation>
    </message>
    <message>
        <source>Цветовое пространство</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile of the</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Монитор %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Видеокарта монитора %1: &lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Video card of monitor %1: &lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Монитор %1: &lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Monitor %1: &lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ошибка при создании контекста монитора &quot;%1&quot; или при заполнении его массива: %2</source>
        <translation>Error creating the context of monitor &quot;%1&quot; or filling its array: %2</translation>
    </message>
    <message>
        <source>Ошибка формата данных в файле профиля цветового пространства<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Профиль не загружен</source>
        <translation>Data format error in the colour space profile file<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The profile was not loaded</translation>
    </message>
    <message>
        <source>Не могу создать файл профиля гаммы: %1</source>
        <translation>Cannot create the gamma profile file: %1</translation>
    </message>
    <message>
        <source>Не был указан цветовой канал</source>
        <translation>No colour channel was given</translation>
    </message>
    <message>
        <source>Композитор Wayland «%1» не отвечает или отказывает в соединении.</source>
        <translation>The Wayland compositor “%1” does not answer or refuses the connection.</translation>
    </message>
    <message>
        <source>Композитор Wayland этого рабочего стола («%1») не даёт программам менять гамма-таблицы выходов. Это умеют sway, Hyprland, labwc, river, Wayfire и другие композиторы на wlroots; GNOME и KDE Plasma загружают калибровку из цветового профиля монитора: «Экспорт в ICC…» делает профиль из таблицы и предлагает назначить его монитору. Ничего не изменено.</source>
        <translation>The Wayland compositor of this desktop (“%1”) lets no program set the gamma ramps of its outputs. Sway, Hyprland, labwc, river, Wayfire and other wlroots compositors do; GNOME and KDE Plasma load the calibration of the monitor&apos;s colour profile: “Export to ICC…” makes a profile of the table and offers to assign it to a monitor. Nothing was changed.</translation>
    </message>
    <message>
        <source>Rampwarden, который держит гамма-таблицы выходов композитора Wayland «%1», недоступен (%2). Ничего не изменено.</source>
        <translation>Rampwarden, which holds the gamma ramps of the outputs of the Wayland compositor “%1”, is not available (%2). Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>CorrectionToolPart</name>
    <message>
        <source>не удалось загрузить &quot;%1&quot;: %2</source>
        <translation>could not load &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>CorrectionWindowClosing</name>
    <message>
        <source>Закрытие инструмента монитора %1</source>
        <translation>Closing the tool of monitor %1</translation>
    </message>
</context>
<context>
    <name>CurveFileDialogs</name>
    <message>
        <source>В общий файл каналов (*.crv3)</source>
        <translation>To one file for all channels (*.crv3)</translation>
    </message>
    <message>
        <source>В отдельные файлы каналов (*.crv1)</source>
        <translation>To separate files per channel (*.crv1)</translation>
    </message>
    <message>
        <source>В общий файл каналов (*.txt)</source>
        <translation>To one file for all channels (*.txt)</translation>
    </message>
    <message>
        <source>Общий файл каналов (*.crv3)</source>
        <translation>One file for all channels (*.crv3)</translation>
    </message>
    <message>
        <source>Отдельные файлы каналов (*.crv1)</source>
        <translation>Separate files per channel (*.crv1)</translation>
    </message>
    <message>
        <source>Текстовый файл (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Считывание значений LUT</source>
        <translation>Reading LUT values</translation>
    </message>
    <message>
        <source>Сохранение значений LUT</source>
        <translation>Saving LUT values</translation>
    </message>
    <message>
        <source>Имя файла &quot;%1&quot; содержит перевод строки, а такое имя не может храниться в настройках. Переименуйте файл или выберите другой.</source>
        <translation>The file name &quot;%1&quot; contains a line break, and such a name cannot be kept in the settings. Rename the file or choose another one.</translation>
    </message>
    <message>
        <source>Калибровка: профиль ICC или файл ArgyllCMS (*.icc *.icm *.cal)</source>
        <translation>Calibration: ICC profile or ArgyllCMS file (*.icc *.icm *.cal)</translation>
    </message>
</context>
<context>
    <name>DesktopCalibration</name>
    <message>
        <source>Сделать этот профиль калибровкой монитора «%1»?
Цветовые настройки рабочего стола (colord, GNOME, KDE) будут загружать её сами.</source>
        <translation>Make this profile the calibration of monitor “%1”?
The desktop&apos;s colour settings (colord, GNOME, KDE) will then load it themselves.</translation>
    </message>
    <message>
        <source>Сделать этот профиль калибровкой монитора?
KDE Plasma будет загружать её сама.</source>
        <translation>Make this profile the calibration of a monitor?
KDE Plasma will then load it itself.</translation>
    </message>
    <message>
        <source>Монитор</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Настройки мониторов KDE Plasma не ответили: профиль сохранён, но не назначен монитору.</source>
        <translation>KDE Plasma&apos;s display settings did not answer: the profile was saved but not assigned to the monitor.</translation>
    </message>
    <message>
        <source>KDE Plasma больше не знает монитор «%1»: профиль сохранён, но не назначен монитору.</source>
        <translation>KDE Plasma no longer knows monitor “%1”: the profile was saved but not assigned to the monitor.</translation>
    </message>
    <message>
        <source>KDE Plasma отказалась назначить профиль монитору «%1».</source>
        <translation>KDE Plasma refused to assign the profile to monitor “%1”.</translation>
    </message>
    <message>
        <source>KDE Plasma отказалась назначить профиль монитору «%1»: %2</source>
        <translation>KDE Plasma refused to assign the profile to monitor “%1”: %2</translation>
    </message>
    <message>
        <source>Служба управления цветом colord недоступна: профиль сохранён, но не назначен монитору.</source>
        <translation>The colour management service colord is not available: the profile was saved but not assigned to the monitor.</translation>
    </message>
    <message>
        <source>Служба colord не знает монитор «%1» (%2): профиль сохранён, но не назначен монитору.</source>
        <translation>The colord service does not know monitor “%1” (%2): the profile was saved but not assigned to the monitor.</translation>
    </message>
    <message>
        <source>Служба colord отказалась назначить профиль монитору: %1</source>
        <translation>The colord service refused to assign the profile to the monitor: %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Предыдущая точка</source>
        <translation>Previous point</translation>
    </message>
    <message>
        <source>Следующая точка</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>Первая точка</source>
        <translation>First point</translation>
    </message>
    <message>
        <source>Последняя точка</source>
        <translation>Last point</translation>
    </message>
    <message>
        <source>Значение точки больше на 1</source>
        <translation>Point value up by 1</translation>
    </message>
    <message>
        <source>Значение точки меньше на 1</source>
        <translation>Point value down by 1</translation>
    </message>
    <message>
        <source>Значение точки больше на 26</source>
        <translation>Point value up by 26</translation>
    </message>
    <message>
        <source>Значение точки меньше на 26</source>
        <translation>Point value down by 26</translation>
    </message>
    <message>
        <source>Значение точки больше на шаг из экспертных настроек</source>
        <translation>Point value up by the step of the expert settings</translation>
    </message>
    <message>
        <source>Значение точки меньше на шаг из экспертных настроек</source>
        <translation>Point value down by the step of the expert settings</translation>
    </message>
    <message>
        <source>Красный канал</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Зелёный канал</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Синий канал</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Канал яркости</source>
        <translation>Brightness channel</translation>
    </message>
    <message>
        <source>Красный канал с тестовой таблицей канала яркости</source>
        <translation>Red channel with the brightness channel&apos;s test table</translation>
    </message>
    <message>
        <source>Зелёный канал с тестовой таблицей канала яркости</source>
        <translation>Green channel with the brightness channel&apos;s test table</translation>
    </message>
    <message>
        <source>Синий канал с тестовой таблицей канала яркости</source>
        <translation>Blue channel with the brightness channel&apos;s test table</translation>
    </message>
    <message>
        <source>Канал яркости с его тестовой таблицей</source>
        <translation>Brightness channel with its test table</translation>
    </message>
    <message>
        <source>Цветовой реверс: настройка двумя другими каналами</source>
        <translation>Colour reverse: adjust with the two other channels</translation>
    </message>
    <message>
        <source>Фокус на левое плечо диапазона коррекции</source>
        <translation>Focus on the left shoulder of the correction range</translation>
    </message>
    <message>
        <source>Фокус на правое плечо диапазона коррекции</source>
        <translation>Focus on the right shoulder of the correction range</translation>
    </message>
    <message>
        <source>Связать или развязать плечи</source>
        <translation>Link or unlink the shoulders</translation>
    </message>
    <message>
        <source>Сузить плечи диапазона коррекции</source>
        <translation>Narrow the shoulders of the correction range</translation>
    </message>
    <message>
        <source>Установка точки чёрного</source>
        <translation>Set the black point</translation>
    </message>
    <message>
        <source>Установка точки белого</source>
        <translation>Set the white point</translation>
    </message>
    <message>
        <source>Установка гамма-прироста по средней точке</source>
        <translation>Set the gamma gain by the middle point</translation>
    </message>
    <message>
        <source>Фокус на поле гаммы</source>
        <translation>Focus on the gamma field</translation>
    </message>
    <message>
        <source>Фокус на поле подсветки</source>
        <translation>Focus on the backlight field</translation>
    </message>
    <message>
        <source>Фокус на поле яркости</source>
        <translation>Focus on the brightness field</translation>
    </message>
    <message>
        <source>Фокус на поле контраста</source>
        <translation>Focus on the contrast field</translation>
    </message>
    <message>
        <source>Следующая точка через 64</source>
        <translation>Next point 64 further</translation>
    </message>
    <message>
        <source>Следующая точка через 32</source>
        <translation>Next point 32 further</translation>
    </message>
    <message>
        <source>Следующая точка через 16</source>
        <translation>Next point 16 further</translation>
    </message>
    <message>
        <source>Следующая точка через 8</source>
        <translation>Next point 8 further</translation>
    </message>
    <message>
        <source>Предыдущая точка через 64</source>
        <translation>Previous point 64 back</translation>
    </message>
    <message>
        <source>Предыдущая точка через 32</source>
        <translation>Previous point 32 back</translation>
    </message>
    <message>
        <source>Предыдущая точка через 16</source>
        <translation>Previous point 16 back</translation>
    </message>
    <message>
        <source>Предыдущая точка через 8</source>
        <translation>Previous point 8 back</translation>
    </message>
    <message>
        <source>Зафиксировать изменения и записать их в видеокарту</source>
        <translation>Commit the changes and write them to the video card</translation>
    </message>
    <message>
        <source>Сетка на поле графиков</source>
        <translation>Grid on the graph</translation>
    </message>
    <message>
        <source>Выделить всё в поле ввода</source>
        <translation>Select all in the input field</translation>
    </message>
    <message>
        <source>Следующая автоточка</source>
        <translation>Next autopoint</translation>
    </message>
    <message>
        <source>Предыдущая автоточка</source>
        <translation>Previous autopoint</translation>
    </message>
    <message>
        <source>Изгиб в тенях</source>
        <translation>Bend in the shadows</translation>
    </message>
    <message>
        <source>Изгиб в светах</source>
        <translation>Bend in the highlights</translation>
    </message>
    <message>
        <source>Сброс масштаба изгиба и переход на среднюю точку</source>
        <translation>Reset the bend zoom and go to the middle point</translation>
    </message>
    <message>
        <source>Пипетка: включить или выключить</source>
        <translation>Pipette on or off</translation>
    </message>
    <message>
        <source>Управление цветом при показе тестовых таблиц</source>
        <translation>Colour management when showing the test tables</translation>
    </message>
    <message>
        <source>Окно модуля управления цветом</source>
        <translation>Colour management module window</translation>
    </message>
    <message>
        <source>Основное окно</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Окно визуальной коррекции</source>
        <translation>Visual correction window</translation>
    </message>
</context>
<context>
    <name>LoaderTexts</name>
    <message>
        <source>Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось. Если системная нумерация оставшихся мониторов изменилась, LUT загрузились неправильно!</source>
        <translation>Warning! There are fewer monitors now than when LUT autoload was set up. If the system has renumbered the remaining monitors, the LUTs were loaded onto the wrong monitors!</translation>
    </message>
    <message>
        <source>В функции &quot;OpenThisFile(%1,%2)&quot; произошло исключение: %3</source>
        <translation>An exception occurred in &quot;OpenThisFile(%1,%2)&quot;: %3</translation>
    </message>
    <message>
        <source>у монитора нет контекста устройства</source>
        <translation>the monitor has no device context</translation>
    </message>
    <message>
        <source>видеокарта не приняла LUT (код ошибки %1)</source>
        <translation>the video card did not accept the LUT (error code %1)</translation>
    </message>
    <message>
        <source>В функции &quot;setdevicegammaramp(MyMonitors[%1].dc,MyMonitors[%1].origramparray)&quot; произошло исключение: %2</source>
        <translation>An exception occurred in &quot;setdevicegammaramp(MyMonitors[%1].dc,MyMonitors[%1].origramparray)&quot;: %2</translation>
    </message>
    <message>
        <source>Задержка автозагрузки %1 с вне допустимых пределов %2-%3 с; использована задержка %4 с</source>
        <translation>Autoload delay %1 s is outside the allowed range %2-%3 s; a delay of %4 s was used</translation>
    </message>
    <message>
        <source>Интервал проверки LUT %1 с вне допустимых пределов %2-%3 с; использован интервал %4 с</source>
        <translation>LUT check interval %1 s is outside the allowed range %2-%3 s; an interval of %4 s was used</translation>
    </message>
    <message>
        <source>Выходы этого рабочего стола недоступны, LUT не загружены: %1</source>
        <translation>The outputs of this desktop cannot be reached; no LUT was loaded: %1</translation>
    </message>
</context>
<context>
    <name>LutTableText</name>
    <message>
        <source>Кр.</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Зел.</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Син.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Некорректное значение в таблице!</source>
        <translation>Invalid value in the table!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Видеокарта первого монитора</source>
        <translation>Video card of the first monitor</translation>
    </message>
    <message>
        <source>Первый монитор</source>
        <translation>First monitor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Считать&lt;/b&gt; данные LUT&lt;br&gt;&lt;b&gt;из видеокарты&lt;/b&gt; в таблицу&lt;br&gt;(нажатие с ALT - цикл. чтение)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Сtrl+O&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Read&lt;/b&gt; the LUT&lt;br&gt;&lt;b&gt;from the video card&lt;/b&gt; into the table&lt;br&gt;(with ALT: cyclic reading)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Ctrl+O&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Из LUT</source>
        <translation>From LUT</translation>
    </message>
    <message>
        <source>&lt;b&gt;Установить&lt;/b&gt; в таблице&lt;br&gt;&lt;b&gt;стандартные&lt;/b&gt; значения LUT&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+Alt+R&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Set&lt;/b&gt; the &lt;b&gt;standard&lt;/b&gt; LUT values&lt;br&gt;in the table&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+R&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные LUT&lt;br&gt;из таблицы &lt;b&gt;в видеокарту&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Сtrl+S&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Write&lt;/b&gt; the LUT&lt;br&gt;from the table &lt;b&gt;to the video card&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Ctrl+S&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>В LUT</source>
        <translation>To LUT</translation>
    </message>
    <message>
        <source>&lt;b&gt;Считать&lt;/b&gt; данные LUT&lt;br&gt;&lt;b&gt;из текстового файла&lt;/b&gt; в таблицу&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+O&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Read&lt;/b&gt; the LUT&lt;br&gt;&lt;b&gt;from a text file&lt;/b&gt; into the table&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Из файла</source>
        <translation>From file</translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные LUT&lt;br&gt;из таблицы &lt;b&gt;в текстовой файл&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+S&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Write&lt;/b&gt; the LUT&lt;br&gt;from the table &lt;b&gt;to a text file&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+S&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>В файл...</source>
        <translation>To file...</translation>
    </message>
    <message>
        <source>Для обновления правого графика&lt;br&gt;щёлкните в любой ячейке таблицы</source>
        <translation>To update the graph on the right,&lt;br&gt;click any cell of the table</translation>
    </message>
    <message>
        <source>&lt;b&gt;Открыть&lt;/b&gt; инструментарий коррекции LUT&lt;br&gt;(&lt;i&gt;откроется на корректируемом мониторе&lt;/i&gt;)</source>
        <translation>&lt;b&gt;Open&lt;/b&gt; the LUT correction tool&lt;br&gt;(&lt;i&gt;it opens on the monitor being corrected&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Визуальная коррекция LUT</source>
        <translation>Visual LUT correction</translation>
    </message>
    <message>
        <source>&lt;b&gt;Обновить&lt;/b&gt; список мониторов системы</source>
        <translation>&lt;b&gt;Refresh&lt;/b&gt; the list of the system&apos;s monitors</translation>
    </message>
    <message>
        <source>Цвет. простр.:</source>
        <translation>Colour space:</translation>
    </message>
    <message>
        <source>Настройки&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Alt+P&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Settings&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Alt+P&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Справка&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Alt+H&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Help&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Alt+H&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Графики LUT видеокарты текущего монитора</source>
        <translation>Video card LUT curves of the current monitor</translation>
    </message>
    <message>
        <source>График канала яркости</source>
        <translation>Brightness channel curve</translation>
    </message>
    <message>
        <source>Ярк.</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>График красного канала</source>
        <translation>Red channel curve</translation>
    </message>
    <message>
        <source>Кр.</source>
        <translation>R</translation>
    </message>
    <message>
        <source>График зелёного канала</source>
        <translation>Green channel curve</translation>
    </message>
    <message>
        <source>Зел.</source>
        <translation>G</translation>
    </message>
    <message>
        <source>График синего канала</source>
        <translation>Blue channel curve</translation>
    </message>
    <message>
        <source>Син.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Щёлкните для просмотра текста предупреждения</source>
        <translation>Click to read the warning</translation>
    </message>
    <message>
        <source>Внимание! Путь к этой программе изменился по отношению к прописанному в автозагрузке! Для корректной работы автозагрузки пересоздайте её в окне настроек!</source>
        <translation>Warning! The path of this program has changed since it was written into autoload! For autoload to work, create it again in the settings window!</translation>
    </message>
    <message>
        <source>Скрыть предупреждение</source>
        <translation>Hide the warning</translation>
    </message>
    <message>
        <source>&lt;b&gt;Считать&lt;/b&gt; калибровку (тег vcgt)&lt;br&gt;&lt;b&gt;из профиля ICC или файла .cal&lt;/b&gt; в таблицу</source>
        <translation>&lt;b&gt;Read&lt;/b&gt; the calibration (vcgt tag)&lt;br&gt;&lt;b&gt;from an ICC profile or a .cal file&lt;/b&gt; into the table</translation>
    </message>
    <message>
        <source>Импорт из ICC/.cal…</source>
        <translation>Import from ICC/.cal…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные LUT из таблицы&lt;br&gt;&lt;b&gt;в профиль ICC&lt;/b&gt; (тег vcgt) или файл .cal&lt;br&gt;для цветовых настроек рабочего стола</source>
        <translation>&lt;b&gt;Write&lt;/b&gt; the LUT data of the table&lt;br&gt;&lt;b&gt;to an ICC profile&lt;/b&gt; (vcgt tag) or a .cal file&lt;br&gt;for the desktop&apos;s colour settings</translation>
    </message>
    <message>
        <source>Экспорт в ICC…</source>
        <translation>Export to ICC…</translation>
    </message>
</context>
<context>
    <name>MainWindowKeys</name>
    <message>
        <source>Считать LUT из видеокарты в таблицу</source>
        <translation>Read the LUT from the video card into the table</translation>
    </message>
    <message>
        <source>Циклическое чтение LUT из видеокарты</source>
        <translation>Read the LUT from the video card cyclically</translation>
    </message>
    <message>
        <source>Записать LUT из таблицы в видеокарту</source>
        <translation>Write the LUT from the table to the video card</translation>
    </message>
    <message>
        <source>Стандартные значения LUT в таблице</source>
        <translation>Standard LUT values in the table</translation>
    </message>
    <message>
        <source>Считать LUT из файла</source>
        <translation>Read the LUT from a file</translation>
    </message>
    <message>
        <source>Записать LUT в файл</source>
        <translation>Write the LUT to a file</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Загрузить в LUT файлы автозагрузки</source>
        <translation>Load the autoload files into the LUTs</translation>
    </message>
    <message>
        <source>Обновить список мониторов с тремя пробными вкладками</source>
        <translation>Refresh the monitor list with three trial tabs</translation>
    </message>
    <message>
        <source>Версии программы и библиотек</source>
        <translation>Versions of the program and libraries</translation>
    </message>
    <message>
        <source>Выделить всё: текст поля или все ячейки таблицы</source>
        <translation>Select all: the field&apos;s text or every cell of the table</translation>
    </message>
</context>
<context>
    <name>ProgramStartText</name>
    <message>
        <source>Файл не найден: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Путь не найден: %1</source>
        <translation>Path not found: %1</translation>
    </message>
    <message>
        <source>Доступ к файлу запрещён системой: %1</source>
        <translation>The system denied access to the file: %1</translation>
    </message>
    <message>
        <source>Ошибка открытия файла: %1</source>
        <translation>Error opening the file: %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Rampello v.%1 (сборка %2)</source>
        <translation>Rampello v.%1 (build %2)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Выходы этого рабочего стола недоступны.</source>
        <translation>The outputs of this desktop cannot be reached.</translation>
    </message>
</context>
<context>
    <name>rampello::CloseToolDialog</name>
    <message>
        <source>Закрытие инструмента монитора %1</source>
        <translation>Closing the tool of monitor %1</translation>
    </message>
    <message>
        <source>Сохранить изменения в LUT?</source>
        <translation>Save the changes to the LUT?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>rampello::ColourModuleWindow</name>
    <message>
        <source>Модуль управления цветовоспроизведением</source>
        <translation>Colour management module</translation>
    </message>
    <message>
        <source>Трансформация 1</source>
        <translation>Transform 1</translation>
    </message>
    <message>
        <source>Трансформация 2</source>
        <translation>Transform 2</translation>
    </message>
    <message>
        <source>Включить трансформацию 1</source>
        <translation>Turn on transform 1</translation>
    </message>
    <message>
        <source>Включить трансформацию 1 в цепь преобразований</source>
        <translation>Include transform 1 in the conversion chain</translation>
    </message>
    <message>
        <source>Включить трансформацию 2</source>
        <translation>Turn on transform 2</translation>
    </message>
    <message>
        <source>Включить трансформацию 2 в цепь преобразований</source>
        <translation>Include transform 2 in the conversion chain</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Профиль на входе ( либо связующий профиль )</source>
        <translation>Input profile ( or device link profile )</translation>
    </message>
    <message>
        <source>Профиль на входе</source>
        <translation>Input profile</translation>
    </message>
    <message>
        <source>Вых. из трансф.1</source>
        <translation>Out. of transf. 1</translation>
    </message>
    <message>
        <source>Использовать профиль, установленный на выходе трансформации 1</source>
        <translation>Use the profile set as the output of transform 1</translation>
    </message>
    <message>
        <source>Приоритет встроенного профиля (для внешних тестовых таблиц)</source>
        <translation>Embedded profile first (for external test images)</translation>
    </message>
    <message>
        <source>При отображении внешних таблиц использовать встроенный в изображение профиль вместо указанного</source>
        <translation>When showing external test images, use the profile embedded in the image instead of the one chosen</translation>
    </message>
    <message>
        <source>Профиль на выходе ( если на входе не выбран связующий профиль )</source>
        <translation>Output profile ( if no device link profile is chosen as input )</translation>
    </message>
    <message>
        <source>Профиль на выходе</source>
        <translation>Output profile</translation>
    </message>
    <message>
        <source>Использовать выбранный профиль</source>
        <translation>Use the chosen profile</translation>
    </message>
    <message>
        <source>Использовать системный профиль</source>
        <translation>Use the system profile</translation>
    </message>
    <message>
        <source>Использовать профиль монитора, прописанный в системе</source>
        <translation>Use the monitor profile registered in the system</translation>
    </message>
    <message>
        <source>Системный профиль:</source>
        <translation>System profile:</translation>
    </message>
    <message>
        <source>Опции трансформирования</source>
        <translation>Transform options</translation>
    </message>
    <message>
        <source>Метод преобразования цвета из одного профиля в другой</source>
        <translation>How colours are converted from one profile to the other</translation>
    </message>
    <message>
        <source>Метод рендеринга:</source>
        <translation>Rendering intent:</translation>
    </message>
    <message>
        <source>Без оптимизации</source>
        <translation>No optimisation</translation>
    </message>
    <message>
        <source>Слабая оптимизация</source>
        <translation>Light optimisation</translation>
    </message>
    <message>
        <source>Сбалансированный режим</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Сильная оптимизация</source>
        <translation>Strong optimisation</translation>
    </message>
    <message>
        <source>Производительность</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Компенсация чёрной точки</source>
        <translation>Black point compensation</translation>
    </message>
    <message>
        <source>Компенсация черной точки масштабирует уровень чёрного согласно выходному профилю.&lt;br&gt;&lt;br&gt;
Опция работает лучше в сочетании с методом рендеринга Relative colorimetric.&lt;br&gt;&lt;br&gt;
Для метода Perceptual опция не оказывает заметного влияния.</source>
        <translation>Black point compensation scales the black level to that of the output profile.&lt;br&gt;&lt;br&gt;
The option works best with the Relative colorimetric intent.&lt;br&gt;&lt;br&gt;
With the Perceptual intent it has no visible effect.</translation>
    </message>
    <message>
        <source>Только для метода absolute colorimetric</source>
        <translation>Absolute colorimetric intent only</translation>
    </message>
    <message>
        <source>Степень адаптации:</source>
        <translation>Adaptation state:</translation>
    </message>
    <message>
        <source>Класс профиля</source>
        <translation>Profile class</translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Выбрать всё: класс профиля</source>
        <translation>Select all: profile class</translation>
    </message>
    <message>
        <source>Сигнатура цветового пространства в профиле</source>
        <translation>Colour space signature of the profile</translation>
    </message>
    <message>
        <source>Сигнатура цв. пространства</source>
        <translation>Colour space signature</translation>
    </message>
    <message>
        <source>Выбрать всё: сигнатура цветового пространства</source>
        <translation>Select all: colour space signature</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Найти все профили в соответствии с классом и сигнатурой цветового пространства</source>
        <translation>Find every profile of the chosen classes and colour space signatures</translation>
    </message>
    <message>
        <source>Задать дополнительные папки для поиска профилей</source>
        <translation>Add more folders to search for profiles</translation>
    </message>
    <message>
        <source>Выберите профиль</source>
        <translation>Choose a profile</translation>
    </message>
    <message>
        <source>Наивысшее качество, но медленно и с использованием большого объёма памяти</source>
        <translation>Best quality, but slow and uses much memory</translation>
    </message>
    <message>
        <source>Высокое качество, с использованием большого объёма памяти</source>
        <translation>High quality, uses much memory</translation>
    </message>
    <message>
        <source>Среднее качество, средняя скорость, средний объём памяти</source>
        <translation>Medium quality, medium speed, medium memory</translation>
    </message>
    <message>
        <source>Низкое качество, но быстро и с использованием небольшого объёма памяти</source>
        <translation>Low quality, but fast and uses little memory</translation>
    </message>
    <message>
        <source>не определён</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>%1 (colord)</source>
        <translation>%1 (colord)</translation>
    </message>
    <message>
        <source>%1 (атом X %2)</source>
        <translation>%1 (X atom %2)</translation>
    </message>
    <message>
        <source>Профиль связи с устройством может быть установлен только вместо входного профиля!</source>
        <translation>A device link profile can only take the place of the input profile!</translation>
    </message>
    <message>
        <source>В трансформации 1 выбран связующий профиль, поэтому профиль на выходе там отсутствует</source>
        <translation>Transform 1 uses a device link profile, so it has no output profile</translation>
    </message>
</context>
<context>
    <name>rampello::CorrectionChartView</name>
    <message>
        <source>Графики LUT</source>
        <translation>LUT curves</translation>
    </message>
    <message>
        <source>Y=f(x)^γ</source>
        <translation>Y=f(x)^γ</translation>
    </message>
    <message>
        <source>Красн.</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Зелён.</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Л.плечо</source>
        <translation>L.shoulder</translation>
    </message>
    <message>
        <source>П.плечо</source>
        <translation>R.shoulder</translation>
    </message>
    <message>
        <source>Л.виз.плечо</source>
        <translation>L.vis.shoulder</translation>
    </message>
    <message>
        <source>П.виз.плечо</source>
        <translation>R.vis.shoulder</translation>
    </message>
    <message>
        <source>Через контекстное меню поля графиков&lt;br&gt;&lt;br&gt;доступно несколько видов их сглаживания.</source>
        <translation>The graph&apos;s context menu&lt;br&gt;&lt;br&gt;offers several kinds of smoothing.</translation>
    </message>
</context>
<context>
    <name>rampello::CorrectionWindow</name>
    <message>
        <source>Визуальная коррекция LUT</source>
        <translation>Visual LUT correction</translation>
    </message>
    <message>
        <source>Видеокарта не принимает изменения LUT этого монитора: они не видны на мониторе, но остаются в графиках.</source>
        <translation>The video card does not take LUT changes for this monitor: they are not seen on the monitor but stay in the curves.</translation>
    </message>
    <message>
        <source>Графики LUT</source>
        <translation>LUT curves</translation>
    </message>
    <message>
        <source>Пл.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Метки текущей точки&lt;br&gt;и плечей диапазона&lt;br&gt;коррекции соседних точек</source>
        <translation>Marks of the current point&lt;br&gt;and of the shoulders of the&lt;br&gt;neighbour correction range</translation>
    </message>
    <message>
        <source>Суж.</source>
        <translation>Narr.</translation>
    </message>
    <message>
        <source>Графики и метки плечей&lt;br&gt;суженного визуального&lt;br&gt;«Диапазона коррекции»</source>
        <translation>Curves and shoulder marks&lt;br&gt;of the narrowed visual&lt;br&gt;&quot;correction range&quot;</translation>
    </message>
    <message>
        <source>Ярк.</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>График канала яркости</source>
        <translation>Brightness channel curve</translation>
    </message>
    <message>
        <source>Кр.</source>
        <translation>R</translation>
    </message>
    <message>
        <source>График красного канала</source>
        <translation>Red channel curve</translation>
    </message>
    <message>
        <source>Зел.</source>
        <translation>G</translation>
    </message>
    <message>
        <source>График зелёного канала</source>
        <translation>Green channel curve</translation>
    </message>
    <message>
        <source>Син.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>График синего канала</source>
        <translation>Blue channel curve</translation>
    </message>
    <message>
        <source>γ</source>
        <translation>γ</translation>
    </message>
    <message>
        <source>График гаммы LUT видеоадаптера</source>
        <translation>Gamma curve of the video card LUT</translation>
    </message>
    <message>
        <source>LUT VA</source>
        <translation>LUT VC</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Вспомогательная сетка на поле графиков&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+G&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Helper grid on the graph&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+G&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Открыть панель&lt;br&gt;дополнительных инструментов</source>
        <translation>Open the panel&lt;br&gt;of extra tools</translation>
    </message>
    <message>
        <source>&lt;b&gt;Дельта градации серого&lt;/b&gt;&lt;br&gt;для визуального контроля&lt;br&gt;по яркости</source>
        <translation>&lt;b&gt;Grey level step&lt;/b&gt;&lt;br&gt;for checking&lt;br&gt;by brightness</translation>
    </message>
    <message>
        <source>ΔY:</source>
        <translation>ΔY:</translation>
    </message>
    <message>
        <source>ΔXV:</source>
        <translation>ΔXV:</translation>
    </message>
    <message>
        <source>Значение &lt;b&gt;левого&lt;/b&gt; плеча визуального сужения&lt;br&gt;«Диапазона коррекции»&lt;br&gt;(&lt;i&gt;правое высчитывается пропорционально&lt;/i&gt;)</source>
        <translation>Value of the &lt;b&gt;left&lt;/b&gt; shoulder of the visual narrowing&lt;br&gt;of the &quot;correction range&quot;&lt;br&gt;(&lt;i&gt;the right one follows in proportion&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Визуального сужения не происходит!&lt;/b&gt;&lt;br&gt;(&lt;i&gt;плечи диапазона коррекции соседних точек&lt;br&gt;слишком малы&lt;/i&gt;)</source>
        <translation>&lt;b&gt;No visual narrowing!&lt;/b&gt;&lt;br&gt;(&lt;i&gt;the shoulders of the neighbour correction range&lt;br&gt;are too small&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Грубая настройка&lt;br&gt;значения текущей точки</source>
        <translation>Coarse setting&lt;br&gt;of the current point&apos;s value</translation>
    </message>
    <message>
        <source>Точная настройка&lt;br&gt;значения текущей точки</source>
        <translation>Fine setting&lt;br&gt;of the current point&apos;s value</translation>
    </message>
    <message>
        <source>В LUT</source>
        <translation>To LUT</translation>
    </message>
    <message>
        <source>&lt;b&gt;Зафиксировать&lt;/b&gt; изменения&lt;br&gt;в таблице основного окна&lt;br&gt;и &lt;b&gt;записать&lt;/b&gt; их в видеокарту&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Сtrl+S&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Commit&lt;/b&gt; the changes&lt;br&gt;to the main window&apos;s table&lt;br&gt;and &lt;b&gt;write&lt;/b&gt; them to the video card&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Ctrl+S&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Цв. простр.</source>
        <translation>Col. space</translation>
    </message>
    <message>
        <source>Гамма &lt;b&gt;LUT монитора&lt;/b&gt;</source>
        <translation>Gamma of the &lt;b&gt;monitor&apos;s LUT&lt;/b&gt;</translation>
    </message>
    <message>
        <source>LUT Mon:</source>
        <translation>LUT Mon:</translation>
    </message>
    <message>
        <source>Гамма &lt;b&gt;LUT видеоадаптера&lt;/b&gt;</source>
        <translation>Gamma of the &lt;b&gt;video card&apos;s LUT&lt;/b&gt;</translation>
    </message>
    <message>
        <source>LUT VA:</source>
        <translation>LUT VC:</translation>
    </message>
    <message>
        <source>Отраз.</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>&lt;b&gt;Отразить&lt;/b&gt; график&lt;br&gt;гаммы LUT видеоадаптера</source>
        <translation>&lt;b&gt;Mirror&lt;/b&gt; the gamma curve&lt;br&gt;of the video card&apos;s LUT</translation>
    </message>
    <message>
        <source>Величина гаммы.&lt;br&gt;&lt;br&gt;Чувствительность и ширина слайдера&lt;br&gt;настраивается в экспертных настройках&lt;br&gt;&lt;b&gt;&lt;u&gt;(Ctrl+Alt+Z)&lt;/u&gt;&lt;/b&gt;</source>
        <translation>Gamma value.&lt;br&gt;&lt;br&gt;The slider&apos;s sensitivity and width&lt;br&gt;are set in the expert settings&lt;br&gt;&lt;b&gt;&lt;u&gt;(Ctrl+Alt+Z)&lt;/u&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Гамма:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message>
        <source>Установка точки &lt;b&gt;белого&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+W&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Set the &lt;b&gt;white&lt;/b&gt; point&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+W&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>GP</translation>
    </message>
    <message>
        <source>Установка &lt;b&gt;гамма-прироста&lt;/b&gt;&lt;br&gt;по средней точке&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+5&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Set the &lt;b&gt;gamma gain&lt;/b&gt;&lt;br&gt;by the middle point&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+5&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>Установка точки &lt;b&gt;чёрного&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+B&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Set the &lt;b&gt;black&lt;/b&gt; point&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+B&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Подсветка:</source>
        <translation>Backlight:</translation>
    </message>
    <message>
        <source>Изменение &lt;b&gt;cветлоты уровня чёрного&lt;/b&gt; матрицы (&lt;i&gt;как её прирост&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+L&lt;/b&gt;&lt;/u&gt; - установить фокус ввода на это поле</source>
        <translation>Change the &lt;b&gt;lightness of the panel&apos;s black level&lt;/b&gt; (&lt;i&gt;as a gain&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+L&lt;/b&gt;&lt;/u&gt; - move the input focus to this field</translation>
    </message>
    <message>
        <source>Яркость:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Изменение &lt;b&gt;яркости&lt;/b&gt; канала (&lt;i&gt;как её прирост&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+R&lt;/b&gt;&lt;/u&gt; - установить фокус ввода на это поле</source>
        <translation>Change the channel&apos;s &lt;b&gt;brightness&lt;/b&gt; (&lt;i&gt;as a gain&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+R&lt;/b&gt;&lt;/u&gt; - move the input focus to this field</translation>
    </message>
    <message>
        <source>Контраст:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Изменение &lt;b&gt;контрастности&lt;/b&gt; канала (&lt;i&gt;как её прирост&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+C&lt;/b&gt;&lt;/u&gt; - установить фокус ввода на это поле</source>
        <translation>Change the channel&apos;s &lt;b&gt;contrast&lt;/b&gt; (&lt;i&gt;as a gain&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+C&lt;/b&gt;&lt;/u&gt; - move the input focus to this field</translation>
    </message>
    <message>
        <source>Выберите канал:</source>
        <translation>Choose a channel:</translation>
    </message>
    <message>
        <source>Яркость&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+~&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Brightness&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+~&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Цветовой реверс</source>
        <translation>Colour reverse</translation>
    </message>
    <message>
        <source>Настройка двумя другими&lt;br&gt;цветовыми каналами, а не текущим&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+Shift+Space&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Adjust with the two other&lt;br&gt;colour channels instead of the current one&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+Space&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Диапазон коррекции соседних точек:</source>
        <translation>Correction range of neighbour points:</translation>
    </message>
    <message>
        <source>Левое плечо</source>
        <translation>Left shoulder</translation>
    </message>
    <message>
        <source>Правое плечо</source>
        <translation>Right shoulder</translation>
    </message>
    <message>
        <source>связать</source>
        <translation>link</translation>
    </message>
    <message>
        <source>&lt;b&gt;Отменить&lt;/b&gt; последнее изменение</source>
        <translation>&lt;b&gt;Undo&lt;/b&gt; the last change</translation>
    </message>
    <message>
        <source>Тек. точка:</source>
        <translation>Cur. point:</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Внимание! Перед редактированием данных приостановите работу надсмотрщика за LUT (щелчок на иконке Rampwarden в трее) или выгрузите его совсем.</source>
        <translation>Warning! Before editing, pause the LUT overseer (click the Rampwarden icon in the tray) or quit it.</translation>
    </message>
    <message>
        <source>Скрыть предупреждение</source>
        <translation>Hide the warning</translation>
    </message>
    <message>
        <source>Щёлкните для просмотра текста предупреждения</source>
        <translation>Click to read the warning</translation>
    </message>
    <message>
        <source>Ошибка при отображении формы %1: </source>
        <translation>Error showing form %1: </translation>
    </message>
    <message>
        <source>Ошибка при отображении формы %1:</source>
        <translation>Error showing form %1:</translation>
    </message>
    <message>
        <source>Ошибка при заполнении внутреннего массива окна визуальной коррекции данными из таблицы основного окна</source>
        <translation>Error filling the visual correction window&apos;s internal array from the main window&apos;s table</translation>
    </message>
    <message>
        <source>Ошибка при построении графиков основного окна из внутреннего массива окна визуальной коррекции</source>
        <translation>Error drawing the main window&apos;s curves from the visual correction window&apos;s internal array</translation>
    </message>
    <message>
        <source>Ошибка в 1 части функции SelectPoint2(): </source>
        <translation>Error in part 1 of SelectPoint2(): </translation>
    </message>
    <message>
        <source>Ошибка во 2 части функции SelectPoint2(): </source>
        <translation>Error in part 2 of SelectPoint2(): </translation>
    </message>
    <message>
        <source>Ошибка в 3 части функции SelectPoint2(): </source>
        <translation>Error in part 3 of SelectPoint2(): </translation>
    </message>
    <message>
        <source>Ошибка в 4 части функции SelectPoint2(): </source>
        <translation>Error in part 4 of SelectPoint2(): </translation>
    </message>
    <message>
        <source>Ошибка в 5 части функции SelectPoint2(): </source>
        <translation>Error in part 5 of SelectPoint2(): </translation>
    </message>
    <message>
        <source>Ошибка в 6 части функции SelectPoint2(): </source>
        <translation>Error in part 6 of SelectPoint2(): </translation>
    </message>
    <message>
        <source>В 1 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation>An exception occurred in part 1 of &quot;SelectPoint2()&quot;: </translation>
    </message>
    <message>
        <source>Во 2 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation>An exception occurred in part 2 of &quot;SelectPoint2()&quot;: </translation>
    </message>
    <message>
        <source>В 3 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation>An exception occurred in part 3 of &quot;SelectPoint2()&quot;: </translation>
    </message>
    <message>
        <source>В 4 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation>An exception occurred in part 4 of &quot;SelectPoint2()&quot;: </translation>
    </message>
    <message>
        <source>В 5 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation>An exception occurred in part 5 of &quot;SelectPoint2()&quot;: </translation>
    </message>
    <message>
        <source>В 6 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation>An exception occurred in part 6 of &quot;SelectPoint2()&quot;: </translation>
    </message>
    <message>
        <source>, ValueIndex =%1</source>
        <translation>, ValueIndex =%1</translation>
    </message>
    <message>
        <source>Циан (Зелёный+Синий)</source>
        <translation>Cyan (Green+Blue)</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Маджента (Красный+Синий)</source>
        <translation>Magenta (Red+Blue)</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Жёлтый (Красный+Зелёный)</source>
        <translation>Yellow (Red+Green)</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>%1&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+%2&lt;/b&gt;&lt;/u&gt;&lt;br&gt; &lt;br&gt;При нажатии правой кнопкой мыши используется тестовая таблица канала яркости (&lt;u&gt;Shift+Alt+%2&lt;/u&gt;)</source>
        <translation>%1&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+%2&lt;/b&gt;&lt;/u&gt;&lt;br&gt; &lt;br&gt;A right click uses the brightness channel&apos;s test table (&lt;u&gt;Shift+Alt+%2&lt;/u&gt;)</translation>
    </message>
    <message>
        <source>Закрыть панель&lt;br&gt;дополнительных инструментов</source>
        <translation>Close the panel&lt;br&gt;of extra tools</translation>
    </message>
    <message>
        <source>Видеокарта монитора %1 не приняла LUT окна визуальной коррекции</source>
        <translation>The video card of monitor %1 did not accept the visual correction window&apos;s LUT</translation>
    </message>
</context>
<context>
    <name>rampello::ExpertChart</name>
    <message>
        <source>Полоски</source>
        <translation>Stripes</translation>
    </message>
</context>
<context>
    <name>rampello::ExpertSettingsWindow</name>
    <message>
        <source>Экспертные настройки</source>
        <translation>Expert settings</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Визуальный тест</source>
        <translation>Visual test</translation>
    </message>
    <message>
        <source>Изгиб в тенях и светах</source>
        <translation>Bending in shadows and highlights</translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Пользовательский баланс канала яркости:</source>
        <translation>Custom balance of the brightness channel:</translation>
    </message>
    <message>
        <source>Y(L) = R*Yr + G*Yg + B*Yb</source>
        <translation>Y(L) = R*Yr + G*Yg + B*Yb</translation>
    </message>
    <message>
        <source>(Yr), Красный:</source>
        <translation>(Yr), Red:</translation>
    </message>
    <message>
        <source>(Yg), Зелёный:</source>
        <translation>(Yg), Green:</translation>
    </message>
    <message>
        <source>(Yb), Синий:</source>
        <translation>(Yb), Blue:</translation>
    </message>
    <message>
        <source>Цена делений:</source>
        <translation>Step sizes:</translation>
    </message>
    <message>
        <source>Гамма LUT монитора</source>
        <translation>Monitor LUT gamma</translation>
    </message>
    <message>
        <source>Величина шага при изменении значения&lt;br&gt;
в поле гаммы LUT монитора.</source>
        <translation>The step by which the value changes&lt;br&gt;
in the monitor LUT gamma field.</translation>
    </message>
    <message>
        <source>Уровень чёрного:</source>
        <translation>Black level:</translation>
    </message>
    <message>
        <source>Яркость:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Контрастность:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Горячие клавиши Ctrl+↑ и Ctrl+↓:</source>
        <translation>Hot keys Ctrl+↑ and Ctrl+↓:</translation>
    </message>
    <message>
        <source>Шаг изменения
значения точки:</source>
        <translation>Step of the
point value:</translation>
    </message>
    <message>
        <source>Диапазон слайдера Гаммы:</source>
        <translation>Gamma slider range:</translation>
    </message>
    <message>
        <source>Диапазон работы (чувствительность) слайдера гаммы.&lt;br&gt;&lt;br&gt;
&lt;i&gt;(0 — диапазона нет. Чем больше значение, тем ниже чувствительность)&lt;/i&gt;</source>
        <translation>The working range (sensitivity) of the gamma slider.&lt;br&gt;&lt;br&gt;
&lt;i&gt;(0 means no range. The larger the value, the lower the sensitivity)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ширина слайдера гаммы:</source>
        <translation>Gamma slider width:</translation>
    </message>
    <message>
        <source>Округление гаммы до:</source>
        <translation>Round the gamma to:</translation>
    </message>
    <message>
        <source>Количество знаков после запятой при отображении значения гаммы</source>
        <translation>Number of decimal places shown in the gamma value</translation>
    </message>
    <message>
        <source>SZ:</source>
        <translation>SZ:</translation>
    </message>
    <message>
        <source>Слепая зона</source>
        <translation>Blind zone</translation>
    </message>
    <message>
        <source>MinDY:</source>
        <translation>MinDY:</translation>
    </message>
    <message>
        <source>Минимальный диапазон</source>
        <translation>Minimum range</translation>
    </message>
    <message>
        <source>Δ уточн.:</source>
        <translation>Δ refine:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Дельта уточнения&lt;/b&gt;,&lt;br&gt;в рамках которой&lt;br&gt;изменяется X1</source>
        <translation>&lt;b&gt;Refinement delta&lt;/b&gt;,&lt;br&gt;within which&lt;br&gt;X1 changes</translation>
    </message>
    <message>
        <source>Линейный
пересчёт</source>
        <translation>Linear
recalculation</translation>
    </message>
    <message>
        <source>Включить линейный&lt;br&gt;алгоритм пересчёта</source>
        <translation>Turn on the linear&lt;br&gt;recalculation algorithm</translation>
    </message>
    <message>
        <source>Линейный пересчёт</source>
        <translation>Linear recalculation</translation>
    </message>
    <message>
        <source>Уточнение</source>
        <translation>Refinement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Включить уточнение X1&lt;/b&gt;&lt;br&gt;для получения X2&lt;br&gt;с минимальным остатком</source>
        <translation>&lt;b&gt;Turn on the refinement of X1&lt;/b&gt;&lt;br&gt;to get X2&lt;br&gt;with the least remainder</translation>
    </message>
    <message>
        <source>Серый:</source>
        <translation>Grey:</translation>
    </message>
    <message>
        <source>Цвет центрального&lt;br&gt;серого квадрата&lt;br&gt;(&lt;i&gt;можно менять вручную&lt;/i&gt;)</source>
        <translation>Colour of the central&lt;br&gt;grey square&lt;br&gt;(&lt;i&gt;can be changed by hand&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Тёмная:</source>
        <translation>Dark:</translation>
    </message>
    <message>
        <source>Цвет тёмной полоски&lt;br&gt;(&lt;i&gt;можно менять вручную&lt;/i&gt;)</source>
        <translation>Colour of the dark stripe&lt;br&gt;(&lt;i&gt;can be changed by hand&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Светлая:</source>
        <translation>Light:</translation>
    </message>
    <message>
        <source>Цвет светлой полоски&lt;br&gt;(&lt;i&gt;можно менять вручную&lt;/i&gt;)</source>
        <translation>Colour of the light stripe&lt;br&gt;(&lt;i&gt;can be changed by hand&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>Mezha:</source>
        <translation>Mezha:</translation>
    </message>
    <message>
        <source>Mezha2:</source>
        <translation>Mezha2:</translation>
    </message>
    <message>
        <source>Mezha`:</source>
        <translation>Mezha`:</translation>
    </message>
    <message>
        <source>Mezha2`:</source>
        <translation>Mezha2`:</translation>
    </message>
    <message>
        <source>X1:</source>
        <translation>X1:</translation>
    </message>
    <message>
        <source>X2:</source>
        <translation>X2:</translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation>Remember</translation>
    </message>
    <message>
        <source>&lt;b&gt;Занести&lt;/b&gt; значения&lt;br&gt;в настройки программы</source>
        <translation>&lt;b&gt;Store&lt;/b&gt; the values&lt;br&gt;in the program&apos;s settings</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&lt;b&gt;Сохранить&lt;/b&gt; значения в файл</source>
        <translation>&lt;b&gt;Save&lt;/b&gt; the values to a file</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&lt;b&gt;Загрузить&lt;/b&gt; значения из файла</source>
        <translation>&lt;b&gt;Load&lt;/b&gt; the values from a file</translation>
    </message>
    <message>
        <source>Регулятор изгиба:</source>
        <translation>Bending control:</translation>
    </message>
    <message>
        <source>Чувств.</source>
        <translation>Sens.</translation>
    </message>
    <message>
        <source>Настройка чувствительности регулятора&lt;br&gt;(делитель масштаба)</source>
        <translation>Sensitivity of the control&lt;br&gt;(scale divisor)</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>DARK</translation>
    </message>
    <message>
        <source>Пропорция начальной установки регулятора&lt;br&gt;для теней</source>
        <translation>Initial proportion of the control&lt;br&gt;for the shadows</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>LIGHT</translation>
    </message>
    <message>
        <source>Пропорция начальной установки регулятора&lt;br&gt;для светов</source>
        <translation>Initial proportion of the control&lt;br&gt;for the highlights</translation>
    </message>
    <message>
        <source>Пропорции</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл &quot;%1&quot;: %2</source>
        <translation>Could not save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Сохранение экспертных настроек</source>
        <translation>Saving the expert settings</translation>
    </message>
    <message>
        <source>*.txt (*.txt);;Все (*)</source>
        <translation>*.txt (*.txt);;All (*)</translation>
    </message>
    <message>
        <source>Загрузка экспертных настроек</source>
        <translation>Loading the expert settings</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не содержит экспертных настроек: ни одной строки &quot;Монитор:&quot;, &quot;Видеокарта:&quot;, &quot;Гамма icm:&quot;, &quot;Гамма LUT Mon:&quot;, &quot;Гамма LUT VA:&quot;. Ничего не изменено.</source>
        <translation>The file &quot;%1&quot; holds no expert settings: not one of the lines &quot;Монитор:&quot;, &quot;Видеокарта:&quot;, &quot;Гамма icm:&quot;, &quot;Гамма LUT Mon:&quot;, &quot;Гамма LUT VA:&quot;. Nothing was changed.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; содержит:</source>
        <translation>The file &quot;%1&quot; holds:</translation>
    </message>
    <message>
        <source>Значений гаммы, которые можно применить, в нём нет. Ничего не изменено.</source>
        <translation>It holds no gamma values that can be applied. Nothing was changed.</translation>
    </message>
    <message>
        <source>Значения гаммы в файле совпадают с текущими. Ничего не изменено.</source>
        <translation>The gamma values in the file are the current ones. Nothing was changed.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Файл записан для другого монитора&lt;/b&gt; (%1).</source>
        <translation>&lt;b&gt;The file was written for another monitor&lt;/b&gt; (%1).</translation>
    </message>
    <message>
        <source>Применить к этому монитору:</source>
        <translation>Apply to this monitor:</translation>
    </message>
    <message>
        <source>целевую гамму %1</source>
        <translation>target gamma %1</translation>
    </message>
    <message>
        <source>гамму LUT монитора %1</source>
        <translation>monitor LUT gamma %1</translation>
    </message>
</context>
<context>
    <name>rampello::ExpertSquares</name>
    <message>
        <source>Тестовые квадраты</source>
        <translation>Test squares</translation>
    </message>
</context>
<context>
    <name>rampello::HelpWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>rampello::MainWindow</name>
    <message>
        <source>Мониторы не найдены</source>
        <translation>No monitors found</translation>
    </message>
    <message>
        <source>Не удалось прочитать LUT монитора %1 (%2, %3): видеокарта вернула ошибку %4</source>
        <translation>Could not read the LUT of monitor %1 (%2, %3): the video card returned error %4</translation>
    </message>
    <message>
        <source>Не удалось корректно прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot; correctly: %2</translation>
    </message>
    <message>
        <source>Не удалось корректно записать файл &quot;%1&quot;</source>
        <translation>Could not write the file &quot;%1&quot; correctly</translation>
    </message>
    <message>
        <source>инструмент коррекции не установлен</source>
        <translation>the correction tool is not installed</translation>
    </message>
    <message>
        <source>Ошибка при создании формы: </source>
        <translation>Error creating the form: </translation>
    </message>
    <message>
        <source>Не удалось корректно записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot; correctly: %2</translation>
    </message>
</context>
<context>
    <name>rampello::ProfileFoldersDialog</name>
    <message>
        <source>Список папок для поиска профилей</source>
        <translation>Profile search folders</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>rampello::SettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Автозагрузка в LUT</source>
        <translation>LUT autoload</translation>
    </message>
    <message>
        <source>Настройка основного окна</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Настройки инструм. окон</source>
        <translation>Tool windows</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Файлы для автозагрузки (в порядке  возрастания номеров мониторов):</source>
        <translation>Files to autoload (in the order of the monitor numbers):</translation>
    </message>
    <message>
        <source>Для ввода имён файлов&lt;br&gt;&lt;b&gt;используйте нижележащее поле&lt;/b&gt;</source>
        <translation>To enter file names&lt;br&gt;&lt;b&gt;use the field below&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Переместить файл&lt;br&gt;&lt;b&gt;на строку вверх&lt;/b&gt;</source>
        <translation>Move the file&lt;br&gt;&lt;b&gt;one line up&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Переместить файл&lt;br&gt;&lt;b&gt;на строку вниз&lt;/b&gt;</source>
        <translation>Move the file&lt;br&gt;&lt;b&gt;one line down&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Введите сюда полное &lt;b&gt;имя файла&lt;/b&gt; для автозагрузки, или найдите его кнопкой справа, и нажмите «Заменить»</source>
        <translation>Enter the full &lt;b&gt;file name&lt;/b&gt; to autoload here, or find it with the button on the right, and press &quot;Replace&quot;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Найти&lt;/b&gt; файл&lt;br&gt;для автозагрузки...</source>
        <translation>&lt;b&gt;Find&lt;/b&gt; a file&lt;br&gt;to autoload...</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Внести отмеченные галочками файлы&lt;br&gt;в автозагрузку</source>
        <translation>Put the ticked files&lt;br&gt;into autoload</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отменить автозагрузку</source>
        <translation>Cancel autoload</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные &lt;b&gt;из файлов&lt;/b&gt;,&lt;br&gt;уже внесённых в автозагрузку,&lt;br&gt;&lt;b&gt;в LUT&lt;/b&gt; видеокарт&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+W&lt;/b&gt;&lt;/u&gt;</source>
        <translation>&lt;b&gt;Write&lt;/b&gt; the data &lt;b&gt;from the files&lt;/b&gt;&lt;br&gt;already in autoload&lt;br&gt;&lt;b&gt;to the LUTs&lt;/b&gt; of the video cards&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+W&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source> Опци автозагрузки</source>
        <translation> Autoload options</translation>
    </message>
    <message>
        <source>Задержка загрузки:</source>
        <translation>Autoload delay:</translation>
    </message>
    <message>
        <source>Задержка даёт другим программам, меняющим LUT при входе в систему,&lt;br&gt;закончить загрузку первыми</source>
        <translation>The delay lets other programs that change the LUT at log-on&lt;br&gt;finish loading first</translation>
    </message>
    <message>
        <source>Задержка автозагрузки&lt;br&gt;в секундах (&lt;i&gt;0-600&lt;/i&gt;)</source>
        <translation>Autoload delay&lt;br&gt;in seconds (&lt;i&gt;0-600&lt;/i&gt;)</translation>
    </message>
    <message>
        <source> Надсмотрщик</source>
        <translation> Overseer</translation>
    </message>
    <message>
        <source>Запускать вместе с загрузкой LUT</source>
        <translation>Start together with the LUT load</translation>
    </message>
    <message>
        <source>Интервал контроля:</source>
        <translation>Check interval:</translation>
    </message>
    <message>
        <source>Циклическая загрузка без проверки</source>
        <translation>Load cyclically without checking</translation>
    </message>
    <message>
        <source>Различия</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Записывать различия LUT в файлы differences_before.txt и differences_after.txt&lt;br&gt;в папке программы</source>
        <translation>Write the LUT differences to the files differences_before.txt and differences_after.txt&lt;br&gt;in the program folder</translation>
    </message>
    <message>
        <source>Запустить сейчас</source>
        <translation>Start now</translation>
    </message>
    <message>
        <source>Запуск и остановка надсмотрщика в реальном времени.&lt;br&gt;После изменения его настроек надсмотрщик нужно перезапустить</source>
        <translation>Starts and stops the overseer at once.&lt;br&gt;After changing its settings, restart the overseer</translation>
    </message>
    <message>
        <source>Путь к файлу содержит перевод строки и не может быть внесён в автозагрузку.</source>
        <translation>The file path contains a line break and cannot be put into autoload.</translation>
    </message>
    <message>
        <source>Запоминать размер и положение окна приложения</source>
        <translation>Remember the size and position of the program window</translation>
    </message>
    <message>
        <source>Хранить настройки и логи в папке программы (нужны права на запись)</source>
        <translation>Keep settings and logs in the program folder (needs write permission)</translation>
    </message>
    <message>
        <source>Иначе настройки и логи хранятся в папке пользователя&lt;br&gt;%1</source>
        <translation>Otherwise settings and logs are kept in the user folder&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Включить подсказки</source>
        <translation>Show hints</translation>
    </message>
    <message>
        <source>Включить стили</source>
        <translation>Use styles</translation>
    </message>
    <message>
        <source>Включить расширенный стиль границ окон</source>
        <translation>Use the extended window border style</translation>
    </message>
    <message>
        <source>Границы окон на этой платформе рисует оконный менеджер,&lt;br&gt;а не стиль программы: настройка не действует</source>
        <translation>On this platform the window manager draws window borders,&lt;br&gt;not the program&apos;s style: this setting has no effect</translation>
    </message>
    <message>
        <source>Выбор стиля:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source> Графики основного окна: </source>
        <translation> Main window graphs: </translation>
    </message>
    <message>
        <source>Отображать сетку и оси координат</source>
        <translation>Show the grid and the axes</translation>
    </message>
    <message>
        <source>Открыть папку настроек</source>
        <translation>Open the settings folder</translation>
    </message>
    <message>
        <source>Настройки по умолчанию</source>
        <translation>Default settings</translation>
    </message>
    <message>
        <source>Все инструментальные окна будут закрыты,&lt;br&gt;а все настройки сброшены</source>
        <translation>All tool windows will be closed,&lt;br&gt;and all settings reset</translation>
    </message>
    <message>
        <source>Запоминать размер и положение инструментальных окон</source>
        <translation>Remember the size and position of the tool windows</translation>
    </message>
    <message>
        <source>Показывать метки точек на графике максимально часто</source>
        <translation>Show point marks on the graph as often as possible</translation>
    </message>
    <message>
        <source>Генерируемые тестовые таблицы</source>
        <translation>Generated test tables</translation>
    </message>
    <message>
        <source>Окна тестовых таблиц всегда оставлять наверху</source>
        <translation>Keep test table windows always on top</translation>
    </message>
    <message>
        <source>Запоминать открытые таблицы</source>
        <translation>Remember the open tables</translation>
    </message>
    <message>
        <source>Запоминать расположение таблиц</source>
        <translation>Remember where the tables are</translation>
    </message>
    <message>
        <source>Размеры квадрата:</source>
        <translation>Square size:</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>При открытии инструментального окна открывать тестовую таблицу:</source>
        <translation>When a tool window opens, open a test table:</translation>
    </message>
    <message>
        <source>внутри инструментального окна</source>
        <translation>inside the tool window</translation>
    </message>
    <message>
        <source>в отдельном окне слева вверху</source>
        <translation>in a separate window at the top left</translation>
    </message>
    <message>
        <source>Автоопределение (autodetect)</source>
        <translation>Automatic (autodetect)</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Путь к файлу или к программе содержит перевод строки; такой путь нельзя внести в автозагрузку. Автозагрузка не изменена.</source>
        <translation>The path of the file or of the program contains a line break; such a path cannot be put into autoload. Autoload was not changed.</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Надсмотрщик Rampwarden не завершился за %1 с. Он продолжает работать; попробуйте остановить его ещё раз или завершите его из меню в области уведомлений.</source>
        <translation>The Rampwarden overseer did not quit within %1 s. It is still running; try to stop it again or quit it from its menu in the notification area.</translation>
    </message>
    <message>
        <source>Язык по языку системы&lt;br&gt;Language of the system</source>
        <translation>Язык по языку системы&lt;br&gt;Language of the system</translation>
    </message>
    <message>
        <source>Язык для приложения - &lt;b&gt;русский&lt;/b&gt;</source>
        <translation>Language for the application - &lt;b&gt;Russian&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Language for the application - &lt;b&gt;English&lt;/b&gt;</source>
        <translation>Language for the application - &lt;b&gt;English&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>rampello::SmoothingTools</name>
    <message>
        <source>Автоточки</source>
        <translation>Autopoints</translation>
    </message>
    <message>
        <source>Выбрать файл с другим списком автоточек</source>
        <translation>Choose a file with another list of autopoints</translation>
    </message>
    <message>
        <source>Циклический переход&lt;br&gt;по ключевым точкам&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;(Shift+Сtrl+&amp;lt;)&lt;b&gt;&lt;u&gt;</source>
        <translation>Cycle through&lt;br&gt;the key points&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;(Shift+Ctrl+&amp;lt;)&lt;b&gt;&lt;u&gt;</translation>
    </message>
    <message>
        <source>Циклический переход&lt;br&gt;по ключевым точкам&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;(Shift+Сtrl+&amp;gt;)&lt;b&gt;&lt;u&gt;</source>
        <translation>Cycle through&lt;br&gt;the key points&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;(Shift+Ctrl+&amp;gt;)&lt;b&gt;&lt;u&gt;</translation>
    </message>
    <message>
        <source>Сглаживание</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Интерполировать по автоточкам (сплайн Акимы)</source>
        <translation>Interpolate through the autopoints (Akima spline)</translation>
    </message>
    <message>
        <source>Интерполировать по автоточкам (кубический сплайн)</source>
        <translation>Interpolate through the autopoints (cubic spline)</translation>
    </message>
    <message>
        <source>Аппроксимировать по автоточкам (штрафной сплайн)</source>
        <translation>Fit to the autopoints (penalized spline)</translation>
    </message>
    <message>
        <source>Аппроксимировать по всем точкам (штрафной сплайн)</source>
        <translation>Fit to all points (penalized spline)</translation>
    </message>
    <message>
        <source>Сглаживание Красного канала</source>
        <translation>Smoothing the Red channel</translation>
    </message>
    <message>
        <source>Сглаживание Зелёного канала</source>
        <translation>Smoothing the Green channel</translation>
    </message>
    <message>
        <source>Сглаживание Синего канала</source>
        <translation>Smoothing the Blue channel</translation>
    </message>
    <message>
        <source>Сглаживание канала Яркости</source>
        <translation>Smoothing the Brightness channel</translation>
    </message>
    <message>
        <source>Сглаживание Зелёного и Синего каналов</source>
        <translation>Smoothing the Green and Blue channels</translation>
    </message>
    <message>
        <source>Сглаживание Красного и Синего каналов</source>
        <translation>Smoothing the Red and Blue channels</translation>
    </message>
    <message>
        <source>Сглаживание Красного и Зелёного каналов</source>
        <translation>Smoothing the Red and Green channels</translation>
    </message>
    <message>
        <source>Недостаточно автоточек для построения сплайна</source>
        <translation>Not enough autopoints to build a spline</translation>
    </message>
    <message>
        <source>Автоточка %1 вне кривой (0..255); сплайн не построен</source>
        <translation>Autopoint %1 is off the curve (0..255); no spline was built</translation>
    </message>
    <message>
        <source>Сплайн не построен, кривые не изменены: %1</source>
        <translation>No spline was built, the curves are unchanged: %1</translation>
    </message>
    <message>
        <source>Выберите файл автоточек</source>
        <translation>Choose an autopoint file</translation>
    </message>
    <message>
        <source>Файл автоточек (*.ap);;Текстовый файл (*.txt)</source>
        <translation>Autopoint file (*.ap);;Text file (*.txt)</translation>
    </message>
    <message>
        <source>Файл автоточек не найден: %1</source>
        <translation>Autopoint file not found: %1</translation>
    </message>
    <message>
        <source>Это не файл с автоточками: 

&quot;%1&quot;</source>
        <translation>This is not an autopoint file: 

&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ошибка чтения данных из файла автоточек

&quot;%1&quot;</source>
        <translation>Error reading data from the autopoint file

&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Точка %2 в строке %1 файла автоточек вне кривой (0..255); строка пропущена</source>
        <translation>Point %2 on line %1 of the autopoint file is off the curve (0..255); the line was skipped</translation>
    </message>
    <message>
        <source>… и ещё строк вне кривой: %1</source>
        <translation>… and more lines off the curve: %1</translation>
    </message>
</context>
<context>
    <name>rampello::SplineFitWindow</name>
    <message>
        <source>Степень сглаживания кривой.&lt;br&gt;&lt;br&gt;</source>
        <translation>How much the curve is smoothed.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>При проблемах с производительностью уменьшите значение нижнего ползунка.</source>
        <translation>If it runs slowly, lower the value of the lower slider.</translation>
    </message>
    <message>
        <source>Сила притяжения точек сглаженной кривой к первичным точкам.&lt;br&gt;&lt;br&gt;</source>
        <translation>How strongly the smoothed curve is drawn to the original points.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Уменьшите при проблемах с производительностью (кнопка слева сразу сбрасывает значение к максимальной производительности).&lt;br&gt;&lt;br&gt;</source>
        <translation>Lower it if it runs slowly (the button on the left sets the fastest value at once).&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Увеличите для повышения точности расчёта и близости к первичным точкам (максимальное значение = Кол-во точек * 3).</source>
        <translation>Raise it for a more precise fit, closer to the original points (the largest value = number of points * 3).</translation>
    </message>
    <message>
        <source>Степень сглаживания (0...6):</source>
        <translation>Smoothing (0...6):</translation>
    </message>
    <message>
        <source>Степень свободы</source>
        <translation>Degrees of freedom</translation>
    </message>
    <message>
        <source>Сбросить значение к максимальной производительности.</source>
        <translation>Set the value for the fastest fit.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Закрыть инструмент аппроксимации.</source>
        <translation>Close the fitting tool.</translation>
    </message>
    <message>
        <source> (4...%1):</source>
        <translation> (4...%1):</translation>
    </message>
    <message>
        <source>Аппроксимация выполнена</source>
        <translation>Fit done</translation>
    </message>
    <message>
        <source>Ждите, идёт процесс аппроксимации...</source>
        <translation>Please wait, fitting...</translation>
    </message>
</context>
<context>
    <name>rampello::TemplatePanel</name>
    <message>
        <source>Изгиб &lt;b&gt;в светах&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+W&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Bend &lt;b&gt;in the highlights&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+W&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Х</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Сброс масштаба и переход на &lt;b&gt;среднюю&lt;/b&gt; точку&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+5&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Reset the zoom and go to the &lt;b&gt;middle&lt;/b&gt; point&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+5&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Изгиб &lt;b&gt;в тенях&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+B&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Bend &lt;b&gt;in the shadows&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+B&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Найдены
профили:</source>
        <translation>Templates
found:</translation>
    </message>
    <message>
        <source>Величина изгиба</source>
        <translation>Bend amount</translation>
    </message>
    <message>
        <source>Величина &lt;b&gt;изгиба&lt;/b&gt; по выбранному профилю</source>
        <translation>Amount of the &lt;b&gt;bend&lt;/b&gt; by the chosen template</translation>
    </message>
    <message>
        <source>Кривая DARK отходит от прямой, но нигде не поднимается над ней</source>
        <translation>The DARK curve leaves the straight line but never rises above it</translation>
    </message>
    <message>
        <source>Кривая LIGHT отходит от прямой, но нигде не опускается под неё</source>
        <translation>The LIGHT curve leaves the straight line but never drops below it</translation>
    </message>
    <message>
        <source>Не могу прочитать файл профиля выгибания теней и светов<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Профиль не загружен</source>
        <translation>Cannot read the shadow and highlight template file<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The template was not loaded</translation>
    </message>
    <message>
        <source>Ошибка формата данных в файле профиля выгибания теней и светов<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Профиль не загружен</source>
        <translation>Data format error in the shadow and highlight template file<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The template was not loaded</translation>
    </message>
</context>
<context>
    <name>rampello::TestPictureControls</name>
    <message>
        <source>MKey +</source>
        <translation>MKey +</translation>
    </message>
    <message>
        <source>Клавиши-модификаторы&lt;br&gt;Ctrl, Shift или Ctrl+Shift</source>
        <translation>Modifier keys&lt;br&gt;Ctrl, Shift or Ctrl+Shift</translation>
    </message>
    <message>
        <source>Кликните для отображения внешнего теста</source>
        <translation>Click to show the external test</translation>
    </message>
    <message>
        <source>Тесты-изображения</source>
        <translation>Test pictures</translation>
    </message>
    <message>
        <source>Ctrl +</source>
        <translation>Ctrl +</translation>
    </message>
    <message>
        <source>Shift +</source>
        <translation>Shift +</translation>
    </message>
    <message>
        <source>Ct+Sh +</source>
        <translation>Ct+Sh +</translation>
    </message>
    <message>
        <source>профиль больше допустимого размера</source>
        <translation>the profile is larger than allowed</translation>
    </message>
    <message>
        <source>неизвестный метод сжатия профиля</source>
        <translation>unknown compression method of the profile</translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>Встроенный профиль не прочитан из файла &quot;%1&quot;: %2</source>
        <translation>The embedded profile could not be read from the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Ошибка конвертирования в 8 бит на пиксел!!!</source>
        <translation>Error converting to 8 bits per pixel!!!</translation>
    </message>
    <message>
        <source>Не удалось открыть изображение: %1</source>
        <translation>Could not open the picture: %1</translation>
    </message>
</context>
<context>
    <name>rampello::TestPictureNotes</name>
    <message>
        <source>Описание теста</source>
        <translation>Test description</translation>
    </message>
</context>
<context>
    <name>rampello::TestPictureViewer</name>
    <message>
        <source>Профили</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Описание теста</source>
        <translation>Test description</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Профиль не используется</source>
        <translation>No profile used</translation>
    </message>
    <message>
        <source>Ни одна трансформация не включена</source>
        <translation>No transform is on</translation>
    </message>
    <message>
        <source>Ошибка: вх. профиль трансф. 1</source>
        <translation>Error: transf. 1 input profile</translation>
    </message>
    <message>
        <source>Ошибка: вых. профиль трансф. 1</source>
        <translation>Error: transf. 1 output profile</translation>
    </message>
    <message>
        <source>Ошибка: вх. профиль трансф. 2</source>
        <translation>Error: transf. 2 input profile</translation>
    </message>
    <message>
        <source>Ошибка: вых. профиль трансф. 2</source>
        <translation>Error: transf. 2 output profile</translation>
    </message>
    <message>
        <source>Ошибка трансформации 1</source>
        <translation>Transform 1 error</translation>
    </message>
    <message>
        <source>Ошибка трансформации 2</source>
        <translation>Transform 2 error</translation>
    </message>
    <message>
        <source>Встроенный</source>
        <translation>Embedded</translation>
    </message>
    <message>
        <source>Вх</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Вых</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>То же (профиль связи с устройством)</source>
        <translation>The same (device link profile)</translation>
    </message>
</context>
<context>
    <name>rampello::TestTableControls</name>
    <message>
        <source>Табл.</source>
        <translation>Tabl.</translation>
    </message>
    <message>
        <source>Метки полосок тестовых таблиц&lt;br&gt;&lt;i&gt;Метки визуального сужения «Диапазона коррекции»&lt;br&gt;не должны выходить за рамки этих меток.&lt;/i&gt;</source>
        <translation>Stripe marks of the test tables&lt;br&gt;&lt;i&gt;The marks of the visual narrowing of the &quot;correction range&quot;&lt;br&gt;should stay within these marks.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Пипетка (I)</source>
        <translation>Pipette (I)</translation>
    </message>
    <message>
        <source>Использовать управление цветовоспроизведением&lt;br&gt;при показе тестовых таблиц&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Y&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Use colour management&lt;br&gt;when showing the test tables&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Y&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Включение управления цветом</source>
        <translation>Colour management on</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>CMM</source>
        <translation>CMM</translation>
    </message>
    <message>
        <source>Открытие настроек управления цветом&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+Y&lt;/b&gt;&lt;/u&gt;</source>
        <translation>Open the colour management settings&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+Y&lt;/b&gt;&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Открытие настроек управления цветом</source>
        <translation>Open the colour management settings</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Y</source>
        <translation>Ctrl+Alt+Y</translation>
    </message>
    <message>
        <source>Открытие тестовых таблиц в разных зонах текущего монитора.</source>
        <translation>Open test tables in different zones of the current monitor.</translation>
    </message>
    <message>
        <source>Включить размер квадрата 50x50</source>
        <translation>Square size 50x50</translation>
    </message>
    <message>
        <source>Включить размер квадрата 70x70</source>
        <translation>Square size 70x70</translation>
    </message>
    <message>
        <source>Включить размер квадрата 100x100</source>
        <translation>Square size 100x100</translation>
    </message>
    <message>
        <source>Открыть все таблицы</source>
        <translation>Open all tables</translation>
    </message>
    <message>
        <source>Восстановить расположение таблиц</source>
        <translation>Put the tables back in place</translation>
    </message>
    <message>
        <source>Закрыть все таблицы</source>
        <translation>Close all tables</translation>
    </message>
    <message>
        <source>Открыть настройки тестовых таблиц</source>
        <translation>Open the test table settings</translation>
    </message>
    <message>
        <source>Ошибка при создании формы: %1</source>
        <translation>Error creating the form: %1</translation>
    </message>
    <message>
        <source>FillScale (part 1): %1</source>
        <translation>FillScale (part 1): %1</translation>
    </message>
    <message>
        <source>FillScale (part 2): %1</source>
        <translation>FillScale (part 2): %1</translation>
    </message>
    <message>
        <source>FillScale (part 3: %1</source>
        <translation>FillScale (part 3: %1</translation>
    </message>
    <message>
        <source>FillScale (part 4): %1</source>
        <translation>FillScale (part 4): %1</translation>
    </message>
    <message>
        <source>FillScale (part 6): %1</source>
        <translation>FillScale (part 6): %1</translation>
    </message>
    <message>
        <source>FillScale (part 5): %1</source>
        <translation>FillScale (part 5): %1</translation>
    </message>
</context>
<context>
    <name>rampello::TestTableWindow</name>
    <message>
        <source>Тестовая таблица %1</source>
        <translation>Test table %1</translation>
    </message>
</context>
<context>
    <name>rampello::VersionsDialog</name>
    <message>
        <source>Версии программ и компонентов</source>
        <translation>Versions of programs and components</translation>
    </message>
    <message>
        <source>Сборка</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Библиотека</source>
        <translation>Library</translation>
    </message>
</context>
<context>
    <name>rampello::probe::MagnifierWindow</name>
    <message>
        <source>Лупа</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
</context>
<context>
    <name>rampello::probe::ProbeHelpWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>rampello::probe::ProbeSettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Замедлять мышь при открытой лупе</source>
        <translation>Slow the mouse down while the magnifier is open</translation>
    </message>
</context>
<context>
    <name>rampello::probe::ProbeWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Шестнадцатеричные значения</source>
        <translation>Hexadecimal values</translation>
    </message>
    <message>
        <source>Значения долями от 0 до 1</source>
        <translation>Values as fractions from 0 to 1</translation>
    </message>
    <message>
        <source>Копировать цвет Bitmap</source>
        <translation>Copy the bitmap colour</translation>
    </message>
    <message>
        <source>Копировать цвет LUT</source>
        <translation>Copy the LUT colour</translation>
    </message>
    <message>
        <source>Остановить или продолжить замер</source>
        <translation>Stop or resume sampling</translation>
    </message>
    <message>
        <source>Всегда наверху</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Закрыть Pixlupe</source>
        <translation>Close Pixlupe</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bitmap:</source>
        <translation>Bitmap:</translation>
    </message>
    <message>
        <source>LUT:</source>
        <translation>LUT:</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Bitmap %1</source>
        <translation>Bitmap %1</translation>
    </message>
    <message>
        <source>LUT %1</source>
        <translation>LUT %1</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
</context>
</TS>
