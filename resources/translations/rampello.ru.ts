<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>CalibrationFiles</name>
    <message>
        <source>Rampello: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в профиле нет калибровки (тега vcgt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт LUT в профиль ICC или файл .cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль ICC (*.icc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл калибровки ArgyllCMS (*.cal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт LUT из профиля ICC или файла .cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровки (*.icc *.icm *.ICC *.ICM *.cal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelChoiceDialog</name>
    <message>
        <source>Выберите канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открываемый файл содержит сведения только об одном цвете.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В канал какого цвета их считать?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать данные&lt;br&gt;в красный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать данные&lt;br&gt;в зелёный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать данные&lt;br&gt;в синий канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CmsTexts</name>
    <message>
        <source>Профиль GRAY не может быть ассоциирован с изображением RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль RGB не может быть ассоциирован с изображением GRAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка конвертирования изображения RGB в GRAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка конвертирования изображения RGB16 в GRAY16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все трансформации отключены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Входной профиль в трансформации 1 не определён: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходной профиль в трансформации 1 не определён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Входной профиль в трансформации 2 не определён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходной профиль в трансформации 2 не определён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сосканировался Bitmap для преобразования генерируемого теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сосканировался Bitmap для преобразования генерируемого теста внутри инструментального окна</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSpaceBox</name>
    <message>
        <source>Текущее &lt;b&gt;цветовое пространство&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гамма текущего &lt;b&gt;цветового пространства&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourModuleWindow</name>
    <message>
        <source>Ввод (сканеры, цифровые камеры)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображение (мониторы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывод (принтеры, плоттеры, цветопробы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связующие или «колорайзеры»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Абстрактные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цветовые пространства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Именованные цвета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>устройств ввода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мониторного класса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>устройств вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>связи с устройством</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>абстрактный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>цветового пространства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>именованных цветов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цветовое пространство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Монитор %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видеокарта монитора %1: &lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монитор %1: &lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при создании контекста монитора &quot;%1&quot; или при заполнении его массива: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка формата данных в файле профиля цветового пространства<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Профиль не загружен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не могу создать файл профиля гаммы: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не был указан цветовой канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Композитор Wayland «%1» не отвечает или отказывает в соединении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Композитор Wayland этого рабочего стола («%1») не даёт программам менять гамма-таблицы выходов. Это умеют sway, Hyprland, labwc, river, Wayfire и другие композиторы на wlroots; GNOME и KDE Plasma загружают калибровку из цветового профиля монитора: «Экспорт в ICC…» делает профиль из таблицы и предлагает назначить его монитору. Ничего не изменено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rampwarden, который держит гамма-таблицы выходов композитора Wayland «%1», недоступен (%2). Ничего не изменено.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorrectionToolPart</name>
    <message>
        <source>не удалось загрузить &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorrectionWindowClosing</name>
    <message>
        <source>Закрытие инструмента монитора %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveFileDialogs</name>
    <message>
        <source>В общий файл каналов (*.crv3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В отдельные файлы каналов (*.crv1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В общий файл каналов (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общий файл каналов (*.crv3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдельные файлы каналов (*.crv1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовый файл (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считывание значений LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение значений LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя файла &quot;%1&quot; содержит перевод строки, а такое имя не может храниться в настройках. Переименуйте файл или выберите другой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калибровка: профиль ICC или файл ArgyllCMS (*.icc *.icm *.cal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopCalibration</name>
    <message>
        <source>Сделать этот профиль калибровкой монитора «%1»?
Цветовые настройки рабочего стола (colord, GNOME, KDE) будут загружать её сами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать этот профиль калибровкой монитора?
KDE Plasma будет загружать её сама.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монитор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки мониторов KDE Plasma не ответили: профиль сохранён, но не назначен монитору.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDE Plasma больше не знает монитор «%1»: профиль сохранён, но не назначен монитору.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDE Plasma отказалась назначить профиль монитору «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDE Plasma отказалась назначить профиль монитору «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Служба управления цветом colord недоступна: профиль сохранён, но не назначен монитору.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Служба colord не знает монитор «%1» (%2): профиль сохранён, но не назначен монитору.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Служба colord отказалась назначить профиль монитору: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Предыдущая точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первая точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последняя точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение точки больше на 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение точки меньше на 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение точки больше на 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение точки меньше на 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение точки больше на шаг из экспертных настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение точки меньше на шаг из экспертных настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный канал с тестовой таблицей канала яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный канал с тестовой таблицей канала яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий канал с тестовой таблицей канала яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал яркости с его тестовой таблицей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цветовой реверс: настройка двумя другими каналами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус на левое плечо диапазона коррекции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус на правое плечо диапазона коррекции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связать или развязать плечи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сузить плечи диапазона коррекции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка точки чёрного</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка точки белого</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка гамма-прироста по средней точке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус на поле гаммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус на поле подсветки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус на поле яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фокус на поле контраста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая точка через 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая точка через 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая точка через 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая точка через 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая точка через 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая точка через 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая точка через 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая точка через 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зафиксировать изменения и записать их в видеокарту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сетка на поле графиков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить всё в поле ввода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая автоточка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая автоточка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изгиб в тенях</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изгиб в светах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс масштаба изгиба и переход на среднюю точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пипетка: включить или выключить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление цветом при показе тестовых таблиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окно модуля управления цветом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Основное окно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окно визуальной коррекции</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoaderTexts</name>
    <message>
        <source>Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось. Если системная нумерация оставшихся мониторов изменилась, LUT загрузились неправильно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В функции &quot;OpenThisFile(%1,%2)&quot; произошло исключение: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у монитора нет контекста устройства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>видеокарта не приняла LUT (код ошибки %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В функции &quot;setdevicegammaramp(MyMonitors[%1].dc,MyMonitors[%1].origramparray)&quot; произошло исключение: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка автозагрузки %1 с вне допустимых пределов %2-%3 с; использована задержка %4 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интервал проверки LUT %1 с вне допустимых пределов %2-%3 с; использован интервал %4 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы этого рабочего стола недоступны, LUT не загружены: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LutTableText</name>
    <message>
        <source>Кр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Син.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Некорректное значение в таблице!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Видеокарта первого монитора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первый монитор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Считать&lt;/b&gt; данные LUT&lt;br&gt;&lt;b&gt;из видеокарты&lt;/b&gt; в таблицу&lt;br&gt;(нажатие с ALT - цикл. чтение)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Сtrl+O&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Установить&lt;/b&gt; в таблице&lt;br&gt;&lt;b&gt;стандартные&lt;/b&gt; значения LUT&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+Alt+R&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные LUT&lt;br&gt;из таблицы &lt;b&gt;в видеокарту&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Сtrl+S&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Считать&lt;/b&gt; данные LUT&lt;br&gt;&lt;b&gt;из текстового файла&lt;/b&gt; в таблицу&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+O&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные LUT&lt;br&gt;из таблицы &lt;b&gt;в текстовой файл&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+S&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файл...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для обновления правого графика&lt;br&gt;щёлкните в любой ячейке таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Открыть&lt;/b&gt; инструментарий коррекции LUT&lt;br&gt;(&lt;i&gt;откроется на корректируемом мониторе&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Визуальная коррекция LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Обновить&lt;/b&gt; список мониторов системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет. простр.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Alt+P&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Alt+H&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики LUT видеокарты текущего монитора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График канала яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярк.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График красного канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График зелёного канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График синего канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Син.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щёлкните для просмотра текста предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание! Путь к этой программе изменился по отношению к прописанному в автозагрузке! Для корректной работы автозагрузки пересоздайте её в окне настроек!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрыть предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Считать&lt;/b&gt; калибровку (тег vcgt)&lt;br&gt;&lt;b&gt;из профиля ICC или файла .cal&lt;/b&gt; в таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт из ICC/.cal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные LUT из таблицы&lt;br&gt;&lt;b&gt;в профиль ICC&lt;/b&gt; (тег vcgt) или файл .cal&lt;br&gt;для цветовых настроек рабочего стола</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в ICC…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowKeys</name>
    <message>
        <source>Считать LUT из видеокарты в таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циклическое чтение LUT из видеокарты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать LUT из таблицы в видеокарту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стандартные значения LUT в таблице</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать LUT из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать LUT в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить в LUT файлы автозагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить список мониторов с тремя пробными вкладками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версии программы и библиотек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить всё: текст поля или все ячейки таблицы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramStartText</name>
    <message>
        <source>Файл не найден: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь не найден: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ к файлу запрещён системой: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка открытия файла: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Rampello v.%1 (сборка %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Выходы этого рабочего стола недоступны.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::CloseToolDialog</name>
    <message>
        <source>Закрытие инструмента монитора %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения в LUT?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::ColourModuleWindow</name>
    <message>
        <source>Модуль управления цветовоспроизведением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформация 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформация 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить трансформацию 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить трансформацию 1 в цепь преобразований</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить трансформацию 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить трансформацию 2 в цепь преобразований</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль на входе ( либо связующий профиль )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль на входе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вых. из трансф.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать профиль, установленный на выходе трансформации 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приоритет встроенного профиля (для внешних тестовых таблиц)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При отображении внешних таблиц использовать встроенный в изображение профиль вместо указанного</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль на выходе ( если на входе не выбран связующий профиль )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль на выходе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать выбранный профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать системный профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать профиль монитора, прописанный в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системный профиль:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опции трансформирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метод преобразования цвета из одного профиля в другой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метод рендеринга:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без оптимизации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слабая оптимизация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбалансированный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сильная оптимизация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Производительность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компенсация чёрной точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компенсация черной точки масштабирует уровень чёрного согласно выходному профилю.&lt;br&gt;&lt;br&gt;
Опция работает лучше в сочетании с методом рендеринга Relative colorimetric.&lt;br&gt;&lt;br&gt;
Для метода Perceptual опция не оказывает заметного влияния.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только для метода absolute colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Степень адаптации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Класс профиля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать всё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать всё: класс профиля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнатура цветового пространства в профиле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнатура цв. пространства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать всё: сигнатура цветового пространства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти все профили в соответствии с классом и сигнатурой цветового пространства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать дополнительные папки для поиска профилей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите профиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наивысшее качество, но медленно и с использованием большого объёма памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высокое качество, с использованием большого объёма памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее качество, средняя скорость, средний объём памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Низкое качество, но быстро и с использованием небольшого объёма памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не определён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (colord)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (атом X %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль связи с устройством может быть установлен только вместо входного профиля!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В трансформации 1 выбран связующий профиль, поэтому профиль на выходе там отсутствует</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::CorrectionChartView</name>
    <message>
        <source>Графики LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y=f(x)^γ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красн.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Л.плечо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>П.плечо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Л.виз.плечо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>П.виз.плечо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Через контекстное меню поля графиков&lt;br&gt;&lt;br&gt;доступно несколько видов их сглаживания.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::CorrectionWindow</name>
    <message>
        <source>Визуальная коррекция LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видеокарта не принимает изменения LUT этого монитора: они не видны на мониторе, но остаются в графиках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метки текущей точки&lt;br&gt;и плечей диапазона&lt;br&gt;коррекции соседних точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Суж.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики и метки плечей&lt;br&gt;суженного визуального&lt;br&gt;«Диапазона коррекции»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярк.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График канала яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График красного канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График зелёного канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Син.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График синего канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>γ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График гаммы LUT видеоадаптера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вспомогательная сетка на поле графиков&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+G&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть панель&lt;br&gt;дополнительных инструментов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Дельта градации серого&lt;/b&gt;&lt;br&gt;для визуального контроля&lt;br&gt;по яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔXV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение &lt;b&gt;левого&lt;/b&gt; плеча визуального сужения&lt;br&gt;«Диапазона коррекции»&lt;br&gt;(&lt;i&gt;правое высчитывается пропорционально&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Визуального сужения не происходит!&lt;/b&gt;&lt;br&gt;(&lt;i&gt;плечи диапазона коррекции соседних точек&lt;br&gt;слишком малы&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грубая настройка&lt;br&gt;значения текущей точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точная настройка&lt;br&gt;значения текущей точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Зафиксировать&lt;/b&gt; изменения&lt;br&gt;в таблице основного окна&lt;br&gt;и &lt;b&gt;записать&lt;/b&gt; их в видеокарту&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+Сtrl+S&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цв. простр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гамма &lt;b&gt;LUT монитора&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Mon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гамма &lt;b&gt;LUT видеоадаптера&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT VA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отраз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Отразить&lt;/b&gt; график&lt;br&gt;гаммы LUT видеоадаптера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Величина гаммы.&lt;br&gt;&lt;br&gt;Чувствительность и ширина слайдера&lt;br&gt;настраивается в экспертных настройках&lt;br&gt;&lt;b&gt;&lt;u&gt;(Ctrl+Alt+Z)&lt;/u&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гамма:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка точки &lt;b&gt;белого&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+W&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка &lt;b&gt;гамма-прироста&lt;/b&gt;&lt;br&gt;по средней точке&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+5&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установка точки &lt;b&gt;чёрного&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+B&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подсветка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение &lt;b&gt;cветлоты уровня чёрного&lt;/b&gt; матрицы (&lt;i&gt;как её прирост&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+L&lt;/b&gt;&lt;/u&gt; - установить фокус ввода на это поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение &lt;b&gt;яркости&lt;/b&gt; канала (&lt;i&gt;как её прирост&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+R&lt;/b&gt;&lt;/u&gt; - установить фокус ввода на это поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контраст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение &lt;b&gt;контрастности&lt;/b&gt; канала (&lt;i&gt;как её прирост&lt;/i&gt;)&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+C&lt;/b&gt;&lt;/u&gt; - установить фокус ввода на это поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите канал:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+~&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цветовой реверс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка двумя другими&lt;br&gt;цветовыми каналами, а не текущим&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Сtrl+Shift+Space&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон коррекции соседних точек:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Левое плечо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правое плечо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>связать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Отменить&lt;/b&gt; последнее изменение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тек. точка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание! Перед редактированием данных приостановите работу надсмотрщика за LUT (щелчок на иконке Rampwarden в трее) или выгрузите его совсем.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрыть предупреждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щёлкните для просмотра текста предупреждения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при отображении формы %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при отображении формы %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при заполнении внутреннего массива окна визуальной коррекции данными из таблицы основного окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при построении графиков основного окна из внутреннего массива окна визуальной коррекции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в 1 части функции SelectPoint2(): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка во 2 части функции SelectPoint2(): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в 3 части функции SelectPoint2(): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в 4 части функции SelectPoint2(): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в 5 части функции SelectPoint2(): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в 6 части функции SelectPoint2(): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В 1 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во 2 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В 3 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В 4 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В 5 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В 6 части функции &quot;SelectPoint2()&quot; произошло исключение: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ValueIndex =%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циан (Зелёный+Синий)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Маджента (Красный+Синий)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жёлтый (Красный+Зелёный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Shift+%2&lt;/b&gt;&lt;/u&gt;&lt;br&gt; &lt;br&gt;При нажатии правой кнопкой мыши используется тестовая таблица канала яркости (&lt;u&gt;Shift+Alt+%2&lt;/u&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть панель&lt;br&gt;дополнительных инструментов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видеокарта монитора %1 не приняла LUT окна визуальной коррекции</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::ExpertChart</name>
    <message>
        <source>Полоски</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::ExpertSettingsWindow</name>
    <message>
        <source>Экспертные настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Визуальный тест</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изгиб в тенях и светах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пользовательский баланс канала яркости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y(L) = R*Yr + G*Yg + B*Yb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Yr), Красный:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Yg), Зелёный:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Yb), Синий:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена делений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гамма LUT монитора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Величина шага при изменении значения&lt;br&gt;
в поле гаммы LUT монитора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень чёрного:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Яркость:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрастность:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Горячие клавиши Ctrl+↑ и Ctrl+↓:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг изменения
значения точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон слайдера Гаммы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон работы (чувствительность) слайдера гаммы.&lt;br&gt;&lt;br&gt;
&lt;i&gt;(0 — диапазона нет. Чем больше значение, тем ниже чувствительность)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина слайдера гаммы:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Округление гаммы до:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество знаков после запятой при отображении значения гаммы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слепая зона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinDY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальный диапазон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ уточн.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Дельта уточнения&lt;/b&gt;,&lt;br&gt;в рамках которой&lt;br&gt;изменяется X1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линейный
пересчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить линейный&lt;br&gt;алгоритм пересчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линейный пересчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уточнение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Включить уточнение X1&lt;/b&gt;&lt;br&gt;для получения X2&lt;br&gt;с минимальным остатком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серый:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет центрального&lt;br&gt;серого квадрата&lt;br&gt;(&lt;i&gt;можно менять вручную&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тёмная:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет тёмной полоски&lt;br&gt;(&lt;i&gt;можно менять вручную&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светлая:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет светлой полоски&lt;br&gt;(&lt;i&gt;можно менять вручную&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezha2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezha`:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezha2`:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Занести&lt;/b&gt; значения&lt;br&gt;в настройки программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Сохранить&lt;/b&gt; значения в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Загрузить&lt;/b&gt; значения из файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регулятор изгиба:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чувств.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка чувствительности регулятора&lt;br&gt;(делитель масштаба)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DARK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропорция начальной установки регулятора&lt;br&gt;для теней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропорция начальной установки регулятора&lt;br&gt;для светов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропорции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение экспертных настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.txt (*.txt);;Все (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка экспертных настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не содержит экспертных настроек: ни одной строки &quot;Монитор:&quot;, &quot;Видеокарта:&quot;, &quot;Гамма icm:&quot;, &quot;Гамма LUT Mon:&quot;, &quot;Гамма LUT VA:&quot;. Ничего не изменено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; содержит:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значений гаммы, которые можно применить, в нём нет. Ничего не изменено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения гаммы в файле совпадают с текущими. Ничего не изменено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Файл записан для другого монитора&lt;/b&gt; (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить к этому монитору:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>целевую гамму %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>гамму LUT монитора %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::ExpertSquares</name>
    <message>
        <source>Тестовые квадраты</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::HelpWindow</name>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::MainWindow</name>
    <message>
        <source>Мониторы не найдены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать LUT монитора %1 (%2, %3): видеокарта вернула ошибку %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось корректно прочитать файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось корректно записать файл &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>инструмент коррекции не установлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при создании формы: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось корректно записать файл &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::ProfileFoldersDialog</name>
    <message>
        <source>Список папок для поиска профилей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::SettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автозагрузка в LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка основного окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки инструм. окон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы для автозагрузки (в порядке  возрастания номеров мониторов):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для ввода имён файлов&lt;br&gt;&lt;b&gt;используйте нижележащее поле&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить файл&lt;br&gt;&lt;b&gt;на строку вверх&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить файл&lt;br&gt;&lt;b&gt;на строку вниз&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите сюда полное &lt;b&gt;имя файла&lt;/b&gt; для автозагрузки, или найдите его кнопкой справа, и нажмите «Заменить»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Найти&lt;/b&gt; файл&lt;br&gt;для автозагрузки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внести отмеченные галочками файлы&lt;br&gt;в автозагрузку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить автозагрузку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Записать&lt;/b&gt; данные &lt;b&gt;из файлов&lt;/b&gt;,&lt;br&gt;уже внесённых в автозагрузку,&lt;br&gt;&lt;b&gt;в LUT&lt;/b&gt; видеокарт&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+W&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Опци автозагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка загрузки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка даёт другим программам, меняющим LUT при входе в систему,&lt;br&gt;закончить загрузку первыми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка автозагрузки&lt;br&gt;в секундах (&lt;i&gt;0-600&lt;/i&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Надсмотрщик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запускать вместе с загрузкой LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интервал контроля:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циклическая загрузка без проверки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Различия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записывать различия LUT в файлы differences_before.txt и differences_after.txt&lt;br&gt;в папке программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запустить сейчас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запуск и остановка надсмотрщика в реальном времени.&lt;br&gt;После изменения его настроек надсмотрщик нужно перезапустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь к файлу содержит перевод строки и не может быть внесён в автозагрузку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запоминать размер и положение окна приложения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хранить настройки и логи в папке программы (нужны права на запись)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Иначе настройки и логи хранятся в папке пользователя&lt;br&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить подсказки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить стили</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить расширенный стиль границ окон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Границы окон на этой платформе рисует оконный менеджер,&lt;br&gt;а не стиль программы: настройка не действует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор стиля:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Графики основного окна: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображать сетку и оси координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть папку настроек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все инструментальные окна будут закрыты,&lt;br&gt;а все настройки сброшены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запоминать размер и положение инструментальных окон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать метки точек на графике максимально часто</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Генерируемые тестовые таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окна тестовых таблиц всегда оставлять наверху</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запоминать открытые таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запоминать расположение таблиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размеры квадрата:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При открытии инструментального окна открывать тестовую таблицу:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>внутри инструментального окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в отдельном окне слева вверху</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоопределение (autodetect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь к файлу или к программе содержит перевод строки; такой путь нельзя внести в автозагрузку. Автозагрузка не изменена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надсмотрщик Rampwarden не завершился за %1 с. Он продолжает работать; попробуйте остановить его ещё раз или завершите его из меню в области уведомлений.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык по языку системы&lt;br&gt;Language of the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык для приложения - &lt;b&gt;русский&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language for the application - &lt;b&gt;English&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::SmoothingTools</name>
    <message>
        <source>Автоточки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать файл с другим списком автоточек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циклический переход&lt;br&gt;по ключевым точкам&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;(Shift+Сtrl+&amp;lt;)&lt;b&gt;&lt;u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циклический переход&lt;br&gt;по ключевым точкам&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;(Shift+Сtrl+&amp;gt;)&lt;b&gt;&lt;u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерполировать по автоточкам (сплайн Акимы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерполировать по автоточкам (кубический сплайн)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аппроксимировать по автоточкам (штрафной сплайн)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аппроксимировать по всем точкам (штрафной сплайн)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание Красного канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание Зелёного канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание Синего канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание канала Яркости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание Зелёного и Синего каналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание Красного и Синего каналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сглаживание Красного и Зелёного каналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно автоточек для построения сплайна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоточка %1 вне кривой (0..255); сплайн не построен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплайн не построен, кривые не изменены: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите файл автоточек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл автоточек (*.ap);;Текстовый файл (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл автоточек не найден: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не файл с автоточками: 

&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка чтения данных из файла автоточек

&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точка %2 в строке %1 файла автоточек вне кривой (0..255); строка пропущена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… и ещё строк вне кривой: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::SplineFitWindow</name>
    <message>
        <source>Степень сглаживания кривой.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При проблемах с производительностью уменьшите значение нижнего ползунка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила притяжения точек сглаженной кривой к первичным точкам.&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшите при проблемах с производительностью (кнопка слева сразу сбрасывает значение к максимальной производительности).&lt;br&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Увеличите для повышения точности расчёта и близости к первичным точкам (максимальное значение = Кол-во точек * 3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Степень сглаживания (0...6):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Степень свободы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить значение к максимальной производительности.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть инструмент аппроксимации.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (4...%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аппроксимация выполнена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждите, идёт процесс аппроксимации...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::TemplatePanel</name>
    <message>
        <source>Изгиб &lt;b&gt;в светах&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+W&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Х</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс масштаба и переход на &lt;b&gt;среднюю&lt;/b&gt; точку&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+5&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изгиб &lt;b&gt;в тенях&lt;/b&gt;&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Shift+B&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдены
профили:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Величина изгиба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Величина &lt;b&gt;изгиба&lt;/b&gt; по выбранному профилю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая DARK отходит от прямой, но нигде не поднимается над ней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кривая LIGHT отходит от прямой, но нигде не опускается под неё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не могу прочитать файл профиля выгибания теней и светов<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Профиль не загружен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка формата данных в файле профиля выгибания теней и светов<byte value="xd"/>
&quot;%1&quot;:<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Профиль не загружен</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::TestPictureControls</name>
    <message>
        <source>MKey +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиши-модификаторы&lt;br&gt;Ctrl, Shift или Ctrl+Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кликните для отображения внешнего теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тесты-изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ct+Sh +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>профиль больше допустимого размера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный метод сжатия профиля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл повреждён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Встроенный профиль не прочитан из файла &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка конвертирования в 8 бит на пиксел!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть изображение: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::TestPictureNotes</name>
    <message>
        <source>Описание теста</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::TestPictureViewer</name>
    <message>
        <source>Профили</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание теста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профиль не используется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни одна трансформация не включена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: вх. профиль трансф. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: вых. профиль трансф. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: вх. профиль трансф. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: вых. профиль трансф. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка трансформации 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка трансформации 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Встроенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>То же (профиль связи с устройством)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::TestTableControls</name>
    <message>
        <source>Табл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метки полосок тестовых таблиц&lt;br&gt;&lt;i&gt;Метки визуального сужения «Диапазона коррекции»&lt;br&gt;не должны выходить за рамки этих меток.&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пипетка (I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать управление цветовоспроизведением&lt;br&gt;при показе тестовых таблиц&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Y&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включение управления цветом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие настроек управления цветом&lt;br&gt; &lt;br&gt;&lt;u&gt;&lt;b&gt;Ctrl+Alt+Y&lt;/b&gt;&lt;/u&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие настроек управления цветом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие тестовых таблиц в разных зонах текущего монитора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить размер квадрата 50x50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить размер квадрата 70x70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить размер квадрата 100x100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть все таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановить расположение таблиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть все таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть настройки тестовых таблиц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при создании формы: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillScale (part 1): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillScale (part 2): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillScale (part 3: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillScale (part 4): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillScale (part 6): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillScale (part 5): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::TestTableWindow</name>
    <message>
        <source>Тестовая таблица %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::VersionsDialog</name>
    <message>
        <source>Версии программ и компонентов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сборка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Библиотека</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::probe::MagnifierWindow</name>
    <message>
        <source>Лупа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::probe::ProbeHelpWindow</name>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::probe::ProbeSettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замедлять мышь при открытой лупе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rampello::probe::ProbeWindow</name>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лупа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шестнадцатеричные значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения долями от 0 до 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать цвет Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать цвет LUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить или продолжить замер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда наверху</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть Pixlupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
