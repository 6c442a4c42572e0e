<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Приложения за последний месяц</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Всего поддерживаемых приложений</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Всего подключений за неделю</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Число серверов</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>О Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Белый список обновлён!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>Добавлено в белый список: %1 %2.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>приложение</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>прил.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Важные приложения останутся нетронутыми</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Запущенный процесс</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Добавить в белый список</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Выберите файл .exe или перетащите его сюда</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>Выберите из активных процессов</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (по умолчанию)</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Insert Host or Server IP</source>
        <translation>Введите хост или IP сервера</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Этот хост уже отслеживается.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Попробуйте другой хост или IP-адрес. &lt;a href=&quot;#&quot;&gt;Повторить&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Сначала локальные маршруты</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>Morvane будет отдавать предпочтение маршрутам из вашего региона</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Предпочитать маршруты IPv6</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>Morvane будет отдавать предпочтение маршрутам IPv6</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>Загрузка из CDN Morvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Определённый игровой сервер</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Маршруты TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Маршруты UDP</translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation>Маршруты Plexaro®</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>США Восток 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Сев. Вирджиния / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>США Восток 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Огайо / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>США Запад 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Сев. Калифорния / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>США Запад 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Орегон / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Центр / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>Канада Запад</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>Калгари / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>Центр / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud Восток</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>США-Восток / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Запад</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>США-Запад / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Европа Центр 1</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Франкфурт / eu-central-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Европа Центр 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Цюрих / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>Европа Север</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>Стокгольм / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>Европа Юг 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Милан / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Европа Юг 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>Испания / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>Европа Запад 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ирландия / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>Европа Запад 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>Лондон / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>Европа Запад 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>Париж / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Кейптаун / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>Тель-Авив / il-central-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>Ближний Восток Центр</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>ОАЭ / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Ближний Восток Юг</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Бахрейн / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>АТР Восток 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Гонконг / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>АТР Восток 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Тайбэй / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>АТР СВ 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Токио / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>АТР СВ 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Сеул / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>АТР СВ 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Осака / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>АТР Юг 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Мумбаи / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>АТР Юг 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Хайдарабад / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>АТР ЮВ 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Сингапур / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>АТР ЮВ 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Сидней / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>АТР ЮВ 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Джакарта / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>АТР ЮВ 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Мельбурн / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>АТР ЮВ 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Малайзия / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>АТР ЮВ 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>Новая Зеландия / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>АТР ЮВ 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Таиланд / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Запустите любое приложение и наслаждайтесь</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Когда вы запустите оптимизированное приложение, его данные появятся здесь</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>Не удалось открыть URL </translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation> в браузере.</translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation>Проверить правила прокси из WS</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>Пакет обновления %1 отклонён: недействительная подпись</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Сначала выберите регион или сервер.</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Ошибка реестра приложений</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Измерение пропускной способности</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>ОК, начать тест</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Приготовьтесь к проверке подключения</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Чтобы применить приоритизацию трафика в вашей сети, нужен тест скорости.</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Во время теста интернет может временно работать нестабильно.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Для более точных результатов приостановите загрузки и не пользуйтесь другими устройствами в сети.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Этот тест помогает нам определить оптимальную пропускную способность для вашего подключения.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>Тест завершён</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Проверяем подключение...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Это измеренная пропускная способность вашего подключения.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Подождите, пока мы измеряем максимальную пропускную способность подключения.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Тест не удался</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, проблема с сетью или временная ошибка.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Основная сеть</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>По тесту скорости от %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Задано вручную %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Монитор канала</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Тест скорости</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>For you</source>
        <translation>Для вас</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>В этой игре нет выбора сервера %1.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Сервер сообщества</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Выбрать другой сервер</translation>
    </message>
</context>
<context>
    <name>ChartCaption</name>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>мс | секунды</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Протокол TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Протокол UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Протокол с установлением соединения обеспечивает надёжную связь и много возможностей.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Протокол передачи в реальном времени без соединения быстрее, но менее надёжен.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключения</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Аркады</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Королевская битва</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточные</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Кооператив</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Файтинги</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Слэшеры</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Хорроры</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>Гонки</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>Песочницы</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Шутеры</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляторы</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Выживание</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>ККИ</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Пошаговые</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>Хотите свой сервер здесь?</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Ничего не соответствует поиску или фильтрам.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Посмотрите другие варианты. &lt;a href=&quot;#&quot;&gt;Все игры&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>К подключениям</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Подробности подключения %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation>Сервер Morvane</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Протокол / Порт</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Отправлено байт</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Получено байт</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Общее состояние</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>График пинга</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Сведения о маршруте</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>Качество связи</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Состояние качества связи</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Стабильно – Хорошее подключение с небольшими колебаниями
2. Нестабильно – Заметные колебания, могут влиять на игру
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильно</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Нестабильно</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>ВСЁ ГОТОВО,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>ИГРАЙТЕ!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>Вы настроили первое приложение!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>Теперь просто запустите игру и оцените все возможности Morvane.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Добавить ещё игру</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным подключением.</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>Сервер Morvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet неактивен</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet включён</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требует внимания. Сервис активен только на одном интерфейсе; Multi Internet сейчас неактивен. Нужно 2 и более интерфейса.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы одновременно используем несколько подключений, чтобы оптимизировать ваши приложения и избежать обрывов сессий.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Сведения о подключении</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>Нет настроенных приложений</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Добавьте приложение, чтобы настроить оптимальный маршрут и улучшить стабильность и пинг.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>Нужна помощь? Запустите &lt;a href=&quot;#&quot;&gt; быструю настройку &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Где проверить пинг?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Выберите игру и серверы для анализа. Снимите отметки с ненужных или оставьте все, чтобы проверить все доступные серверы.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>Доступно регионов серверов: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Сменить игру</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Регион сервера</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Расположение серверов</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, проблема на сервере или временная ошибка. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Протокол сервера</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>Применён DNS Windows по умолчанию!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Настройки DNS сброшены к стандартным настройкам Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Обновление списка DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Проверяем все DNS-серверы и обновляем их рейтинг.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>Применён самый быстрый DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Теперь подключение использует самый быстрый доступный DNS-сервер.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS применён!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Теперь подключение использует выбранный DNS-сервер.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Не удалось применить DNS-сервер. Попробуйте ещё раз или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Обновлено: %1</translation>
    </message>
    <message>
        <source>≤ 50 ms</source>
        <translation>≤ 50 мс</translation>
    </message>
    <message>
        <source>51–100 ms</source>
        <translation>51–100 мс</translation>
    </message>
    <message>
        <source>101–200 ms</source>
        <translation>101–200 мс</translation>
    </message>
    <message>
        <source>&gt; 200 ms or no reply</source>
        <translation>&gt; 200 мс или нет ответа</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>Не удалось завершить тест DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Автоматический анализ был прерван.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Повторите&lt;/a&gt; или вернитесь позже.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>Оптимизатор DNS не поддерживается в сетях только с IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Подключите или настройте сеть с IPv4, чтобы включить его.</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Перезапуск прокси</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Вы уверены, что хотите очистить эти исключения? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Вы уверены, что хотите сбросить настройки?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Знакомьтесь: Анализатор сети</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Знакомьтесь</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>В реальном времени</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Проверка пинга</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Что это?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Шлюз: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Шлюз не найден: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Обнаружен скачок (%1 мс)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Обнаружена потеря пакетов</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Истекло время разрешения DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Не удалось найти хост %1: %2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>Не удалось найти хост %1: адреса не найдены</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Мониторинг в реальном времени</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Пинг для игр</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Мониторинг запущен</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Мониторинг остановлен</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Схема обновлена.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Не удалось обновить схему. Повторите попытку</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Схема маршрута игры</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Обновить схему</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Расчётный пинг (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Расчётный пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Подключение к %1 приостановлено — выберите другой сервер</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>Сервер &apos;%1&apos; сейчас недоступен. Смените сервер, чтобы подключение оставалось оптимизированным.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Правила подключения обновлены</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Мы обновили сетевые регионы Азии и Океании.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>С появлением Океании существующие правила может потребоваться обновить. У вас есть правила подключения с Азией. Изменить их?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Сменить на Океанию</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Оставить Азию</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>Traffic Shaper отключён</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>В вашей системе обнаружена программа «Dr.Web».</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Она конфликтует с Traffic Shaper, поэтому функция автоматически отключена во избежание проблем с подключением. Удалите «Dr.Web», чтобы продолжить пользоваться Traffic Shaper.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>Обнаружен конфликт с WinDivert!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Вы используете программу с драйвером &quot;WinDivert&quot;. Это может нарушить все ваши подключения.</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>Отключите другие программы, например &quot;GoodbyeDPI&quot;, чтобы продолжить использовать Morvane в режиме WFP. Можно также перейти на устаревший режим NDIS, но некоторые функции Morvane будут недоступны.</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Перейти на NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>Отключить оптимизацию [%1]</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Это подключение будет остановлено. Чтобы снова его оптимизировать, включите переключатель.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Да, отключить</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>Сеанс истёк</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Войдите снова</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>ОК, закрыть</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>Срок действия пароля истёк</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>В целях безопасности необходимо сменить пароль.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Сейчас вы будете отключены, ваши подключения прервутся.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Войдите с новым паролем, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Сменить пароль</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation>Рейтинг DNS-серверов</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Время ответа DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Эффективный DNS ускоряет разрешение адресов, делая подключения быстрее и стабильнее.</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Повторить тест</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Обновить анализ DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Сбросить на Windows</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>Ср. ответ</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Эта запись — локальный DNS/DNS Windows, ответы могут кэшироваться, поэтому время ответа нельзя надёжно измерить.</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>DnsServerRow</name>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Выбрать быстрейший</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>Состояние DNS-сервера</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS переводит адреса сайтов, которые вы открываете. Здесь видно, как быстро отвечает ваш DNS-сервер, то есть работает ли он исправно и с хорошей скоростью.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Средний ответ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Самый медленный</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Не удалось определить системные DNS-серверы</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Локальный DNS-сервер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Разрешение DNS не работает, проверьте настройки DNS</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>Проверка DNS-серверов</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Ошибка при загрузке</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>Добавить App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключений нет</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Добавьте приложения, чтобы снять с них ограничения скорости. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Загрузки без ограничений? &lt;a href=&quot;#&quot;&gt; Добавить приложение &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Вы уверены, что хотите очистить все исключения?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>Добавить исключение</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Выберите приложения, на которые не действуют ограничения скорости</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Расположение</translation>
    </message>
</context>
<context>
    <name>ExportResultButton</name>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>приложение</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Узнайте, как настроить игру.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Это симуляция настройки маршрута. После обучения следуйте инструкциям, чтобы настроить свою игру.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Пропустить обучение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation>Начать обучение заново</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Выйти из обучения</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Если выйти сейчас, прогресс не сохранится.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Продолжить обучение</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Да, выйти из обучения</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Выберите игру или приложение для оптимизации</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Используйте поиск, чтобы быстро найти нужное приложение.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Выберите регион или сервер для %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Нажмите здесь, чтобы открыть выбор серверов.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Можно выбрать «Авто», «Вручную» или «Сообщество», если доступно.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Выбор типа маршрута</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Авто:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> динамически выбирает лучший маршрут для подключения.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Вручную:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> вы сами выбираете сервер.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Сообщество:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> подключение через сервер сообщества.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Доступные типы маршрутов зависят от выбранного приложения.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Если вариант недоступен или не показан, этот тип маршрута не поддерживается для приложения.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Выберите способ подключения</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Для лучших результатов выберите «Все регионы», если доступно, или укажите предпочтительный регион.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> Сначала выберите регион, затем нужный сервер Morvane.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Выберите сервер сообщества одного из наших партнёров для оптимизации и игры.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Для лучших результатов выберите целевой сервер игры (не обязательно ближайший к дому) с минимальной доступной задержкой.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Перенаправление входа:</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Если включить, Morvane отправляет ваш вход через наши серверы. Примечание: эта опция есть не во всех играх.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Переоптимизация:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Обновляет маршруты игры, но подключение может ненадолго прерваться.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Дополнительные настройки:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Здесь можно настроить другие параметры подключения, например приоритет локальных маршрутов.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Используйте эти функции, только если разбираетесь в сетевых настройках или не можете подключиться к игровому лобби.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Готово к оптимизации</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Теперь нажмите «Применить маршруты», чтобы оптимизировать подключение.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Узнайте, как настроить маршрут</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Пошаговое обучение</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Вы ещё не завершили обучение</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Продолжить обучение</translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>Ошибка сети %1: %2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>Загрузка &quot;%1&quot; превышает %2 байт</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>Перенаправление &quot;%1&quot; на другой сервер (&quot;%2&quot;) отклонено</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>Страница ошибки &quot;%1&quot; (HTTP %2) больше %3 байт</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>Исследуйте и играйте</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>Играйте на лучших серверах сообщества с бесплатной оптимизацией Morvane и лучшей производительностью сети в приватных играх.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation>Не удалось переключить состояние</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>Не удалось перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) снижает энергопотребление в периоды низкой сетевой активности, но ухудшает производительность. Чтобы отключить EEE сейчас, нужно перезапустить сетевые адаптеры, и интернет-подключения будут прерваны.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Отключить EEE и перезапустить сетевые адаптеры сейчас?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>Не удалось применить маршруты.</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>Выберите другой регион или сервер и повторите попытку.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным подключением.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Настройки сброшены.</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>Оверлей включён!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Запустите игру и смотрите данные.</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Включить внутриигровой оверлей</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Чтобы включить эту функцию, нам нужно изменить некоторые настройки.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Это может включать:&lt;br&gt; • включение «Мониторинга оборудования» в &lt;i&gt;Общих настройках&lt;/i&gt;; и/или&lt;br&gt; • отключение параметра «Отключить счётчики производительности Windows» в &lt;i&gt;Настройках системы&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Иначе оверлей не будет работать.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Перезагрузите ПК, чтобы применить изменения</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Сбросить настройки приложения</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Настройки маршрутов этого приложения будут сброшены: применённые маршруты и дополнительные параметры удалятся.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Маршруты оптимизированы.</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>Не удалось оптимизировать маршруты.</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>Повторите попытку через несколько секунд.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Похоже, выбранный сервер взял перерыв.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Выберите другой, чтобы игра шла плавно. &lt;a href=&quot;#&quot;&gt; Сменить сервер &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Игрового маршрута пока нет</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Выберите маршрут, чтобы улучшить игру. Здесь появится схема.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна подсказка? &lt;a href=&quot;#&quot;&gt; Обучение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation>1 день+</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Маршрут IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Маршрут IPv4</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Выбрать другой сервер</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Перенаправить вход</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Переоптимизировать</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Доп. настройки</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Эти параметры можно посмотреть позже. Нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Переоптимизировать все маршруты</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Точно оптимизировать все маршруты заново? Это может занять несколько секунд.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Да, переоптимизировать</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Маршруты отключены.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Для лучшей производительности выберите континент или регион, ближайший к игровому серверу.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Показывать данные подключения и производительности</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Включите игровой оверлей, чтобы видеть пинг и нагрузку на оборудование прямо на экране во время игры. Следите за скоростью подключения и использованием системы, не выходя из игры.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Отключает оптимизацию. Возможен разрыв соединения.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли нужное? &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Отключить %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>Результатов: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Поиск игры</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Не удалось найти «%1». Возможно, сейчас для этой игры недоступно измерение пинга.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, проблема на сервере или временная ошибка. Попробуйте позже.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Все программы</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчеры</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмуляторы</translation>
    </message>
</context>
<context>
    <name>GaugeChart</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>- Mbps</source>
        <translation>- Мбит/с</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>После перезапуска будет активирован драйвер NDIS.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Настройки сброшены!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Все настройки сброшены по умолчанию.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>Не удалось установить драйвер NDIS. Попробуйте ещё раз или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Идёт сброс...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>Мы сообщим, когда сброс сетевых настроек Windows завершится.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>Установка завершена!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Чтобы использовать драйвер NDIS, перезагрузите ПК.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Сбросить сетевые настройки Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Чтобы применить изменения, интернет-подключение будет временно перезапущено. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Вы уверены, что хотите сбросить все настройки по умолчанию?</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Перезагрузите ПК, чтобы применить изменения</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>После перезагрузки сброс сетевых настроек Windows будет применён полностью.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>Не удалось сбросить сетевые настройки Windows. Попробуйте ещё раз или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Поведение приложения</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Запуск вместе с Windows</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>Morvane запускается автоматически при включении
ПК.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>При закрытии окна Morvane продолжает работать
в фоне.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Оповещать о начале подключения</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>Получайте уведомление, когда начинается подключение Morvane.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Оповещать о недоступности сервера</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Получайте уведомление, если сервер перестанет работать.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Мониторинг оборудования</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Показывать производительность ПК на главной
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS сейчас не установлен</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS — устаревший драйвер, он не поддерживает некоторые функции.
Рекомендуем WFP, наш современный драйвер.
Устанавливайте NDIS, только если с WFP есть проблемы.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>Продолжить установку NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Установка NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Установить NDIS</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>Не удалось изменить автозапуск</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Бета - драйвер WFP недоступен</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Нужен перезапуск</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Устаревший - драйвер NDIS недоступен</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Не удалось изменить способ перенаправления пакетов</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Мин. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2МГц</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Нужна помощь? Обратитесь в поддержку по каналам ниже.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Присоединиться к сообществу</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>Нет связи?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Отсканируйте другим устройством, чтобы получить помощь.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>Ответы на частые вопросы и советы, как получить максимум от Morvane.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Получите нужную помощь от нашей службы поддержки.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Присоединяйтесь к нашему серверу Discord для поддержки в реальном времени от игрового сообщества.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Прошлые результаты пинга</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Последний результат </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Сведения об оборудовании</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>К общим настройкам</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Недавно добавленные</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Применить сочетание клавиш для перезапуска всех подключений</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>Вы уверены, что хотите создать сочетание клавиш для быстрого перезапуска всех подключений Morvane?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Да, применить</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>Сочетание применено!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>Создано сочетание клавиш для перезапуска всех подключений Morvane.</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Сочетание для перезапуска всех подключений</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>При нажатии сочетания подключение
быстро перезапустится.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Вы получили </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Редкий предмет!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>с вами в игре!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Откройте и узнайте</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>Хотите задать вручную?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>Неточные данные?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>Тест не удался. Чтобы продолжить, задайте скорости загрузки и отдачи вручную.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Можно вручную задать пропускную способность загрузки и отдачи для подключения.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Загрузка (Мбит/с)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>Целое число от 1 до 1 000 000</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Отдача (Мбит/с)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Не вводите значения выше реальной пропускной способности. Это может ухудшить приоритизацию.</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Traffic Shaper несовместим с программой «Dr.Web».</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Чтобы использовать эту функцию, удалите Dr.Web с компьютера.&lt;br&gt; После удаления перезагрузите ПК, чтобы использовать Traffic Shaper.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Traffic Shaper не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Переключитесь на режим WFP в разделе &lt;a href=&quot;settings&quot;&gt;Способ перенаправления пакетов&lt;/a&gt; в Общих настройках, чтобы использовать Traffic Shaper.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Нажмите, чтобы включить Traffic Shaper</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Меньше перегрузок, больше стабильности.</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Внешний IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Внешний IPv6:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>Multi Internet сейчас неактивен, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>нужно выбрать не менее двух сетевых интерфейсов с активным сервисом.</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключения упорядочены по выбранному приоритету. Multi Internet активен.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Не удалось задать приоритет сетей!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Проверьте настройки и повторите попытку.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Порядок приоритета сетей</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Выберите приоритет для каждой сети.</translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Результат из истории</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Местоположение</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Данные последней сессии</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Оценить подключение</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Подключений пока нет</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Здесь данные последней сессии — оцените её качество.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Готовы к оптимизации? &lt;a href=&quot;#&quot;&gt; Добавить подключение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>Ограничено до %1 Мбит/с</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Подключение аккаунта %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Продолжите вход в браузере.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Не открылось?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Анализ маршрутов</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>ПЛАТФОРМА</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>ОПТИМИЗАЦИИ ИГР</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>НА БАЗЕ ИИ</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>Ниже пинг в каждом матче</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>Умные маршруты</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>Стабильная связь</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>игр поддерживается</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>точек ретрансляции</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>средних скачков пинга</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Загрузка приложений</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Проверка reCAPTCHA не пройдена.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Не удалось войти после reCAPTCHA.</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Не удалось получить сведения об оборудовании.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>Не удалось защитить сохранённые учётные данные: %1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>Не удалось прочитать сохранённый пароль: %1</translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>Или войдите через</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Регистрация</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>Введите email</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email не может быть пустым</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Введите корректный email</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Пароль не может быть пустым</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Не выходить</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Этот email уже привязан к Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Войдите через аккаунт Discord, чтобы продолжить.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Этот email уже привязан к Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Войдите через аккаунт Google, чтобы продолжить.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Этот email уже привязан к Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Войдите с email и паролем, чтобы продолжить.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Проблема с этим способом входа.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Попробуйте снова с email и паролем.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Ошибка входа.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>Email или пароль не совпадают.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>Email не подтверждён.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Войдите на %1, чтобы активировать аккаунт.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Требуется подтверждение email.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Подтвердите email.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Вы не можете участвовать в этом закрытом бета-тесте.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>Сервер аутентификации изменился.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Введите email и пароль ещё раз.</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Требуется проверка безопасности.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Пройдите проверку безопасности, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Для вашего аккаунта нужно решить задачу,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>нажмите здесь</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Проверка безопасности не пройдена.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Токен reCAPTCHA недействителен. Пожалуйста,</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>Срок действия токена reCAPTCHA истёк. Пожалуйста,</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Срок действия пароля истёк.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Для лучшей защиты аккаунта просим вас </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>сменить его сейчас</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Внимание.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Повторите попытку позже. Если проблема не исчезнет, обратитесь в Центр поддержки </translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Вход через %1 требует подтверждения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>Перейти на портал Morvane</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Поиск обновлений... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>Сервер удалён</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Время | События</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>У вас новое сообщение</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>Новых %2: %1</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>сообщений</translation>
    </message>
    <message>
        <source>message</source>
        <translation>сообщений</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Добро пожаловать в Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Минимальный пинг и ноль потерь пакетов меньше чем за 60 секунд.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Выберите игру, остальное сделаем мы.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Осмотреться самому</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Настройки не сохранены. Точно уйти?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Да, уйти</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>ВАШ </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>ИГРОВОЙ</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> ОПЫТ</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>ОПТИМИЗИРОВАН</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Наша &lt;b&gt;технология с ИИ-оптимизацией&lt;/b&gt; обеспечивает стабильное подключение.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>ПОРА ВЫВЕСТИ ВАШЕ</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>ПОДКЛЮЧЕНИЕ НА</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>НОВЫЙ УРОВЕНЬ!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Более &lt;b&gt;2000 игр&lt;/b&gt; для вас, &lt;br&gt;чтобы играть онлайн с &lt;b&gt;качеством&lt;/b&gt; и&lt;br&gt;&lt;b&gt;скоростью&lt;/b&gt; подключения.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>ПОЧЕМУ ВЫ ВЫБРАЛИ НАС, ЧТОБЫ УЛУЧШИТЬ&lt;br&gt; СВОЙ ИГРОВОЙ &lt;b&gt;ОПЫТ?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Низкий FPS, игра лагает</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Не получается оптимизировать маршруты</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Система тормозит</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Высокий пинг, медленный отклик</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Сложно выбрать сервер с мин. задержкой</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Нестабильное подключение или скачки</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Добро пожаловать в Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Минимальный пинг и ноль потерь пакетов меньше чем за 60 секунд.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Выберите игру, остальное сделаем мы.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Осмотреться самому</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>БЫСТРАЯ</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>НАСТРОЙКА</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Посмотрю позже</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Понятно!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation>Не удалось применить маршруты. Повторите попытку.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным подключением.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>Прокси Morvane сейчас отключён</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>Чтобы оптимизировать это подключение, нужно включить прокси Morvane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Включить и применить</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Сменить сервер</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Сервер сейчас недоступен</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Выберите другой, чтобы подключение продолжало работать.</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Скопируйте сообщение об ошибке ниже и свяжитесь с нашей поддержкой</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Наши каналы поддержки</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>ОК, закрыть</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Работает: %1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Нужен перезапуск</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Ошибка прокси</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Нет доступных способов перенаправления пакетов</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Запуск прокси</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Остановка прокси</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Смена перенаправления пакетов</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>Драйвер Morvane не установлен или не загрузился. Перезагрузите компьютер и переустановите Morvane; если ошибка повторится, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>Обнаружена неподходящая версия драйвера. Переустановите Morvane; если проблема не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Прокси неактивен</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Похоже, брандмауэр блокирует драйвер Morvane. Способ перенаправления пакетов будет изменён, чтобы попытаться решить проблему.</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>Брандмауэр заблокировал Morvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>Отключите брандмауэр или добавьте Morvane в исключения. Если ошибка повторится, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>Отключить оптимизацию Morvane</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Все активные подключения будут остановлены. Оптимизировать приложения можно будет только после повторного включения переключателя.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>Да, отключить?</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>Закрытие Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>Сеанс завершён, войдите снова</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>Пароль устарел</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>Ошибка реестра приложений</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 не оптимизировано</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>Нет доступных маршрутов к его серверам. Morvane заново измеряет маршруты.</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>Не удалось сохранить настройку</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>Возможно, диск заполнен. Morvane продолжает попытки и сохранит её, как только появится место.</translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>Morvane_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
</context>
<context>
    <name>Morvane_Page</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Нет маршрута к тестовому серверу</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Статистика MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Показывает этапы, которые проходит подключение до сервера. Помогает найти замедления или потери данных по пути.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потери</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучш.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средн.</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худш.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Посл.</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Задержка (или пинг) — время, за которое данные доходят от устройства до сервера и обратно. Чем ниже задержка, тем быстрее отклик.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключения упорядочены по выбранному приоритету. Multi Internet активен.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Сети обновлены</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Показаны все сети, доступные для Multi Internet.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Приоритеты сетей изменены</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Интернет ненадолго отключится, чтобы изменения вступили в силу.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Если не применять сейчас, настройки вступят в силу при следующей перезагрузке ПК.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Сделаю позже</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Да, перезапустить</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane не получил доступ к системным ресурсам, нужным для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать, в чём может быть причина? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Что-то в системе мешает Morvane её запустить.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Нет прав администратора при установке</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Драйвер установлен с ошибкой, нужна переустановка</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Недавнее обновление Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Драйвер не поддерживается</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>Запустить Morvane от имени администратора и повторить</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Перезагрузить ПК и повторить</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>Удалить и заново установить Morvane</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Если ошибка повторится,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>обратитесь в поддержку</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Используйте несколько подключений одновременно, чтобы оптимизировать приложения и избежать обрывов сессий.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Обновить сети</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Проверить наличие новых сетей.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Доп. настройки</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Моя партнёрская ссылка</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Ссылка скопирована в буфер обмена</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane ВКЛ</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane ВЫКЛ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Не нашли то, что искали?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Запросить приложение</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Внешний IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Внешний IPv6:</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet неактивен</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet включён</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требует внимания. Сервис активен только на одном интерфейсе; Multi Internet сейчас неактивен. Нужно 2 и более интерфейса.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы одновременно используем несколько подключений, чтобы оптимизировать ваши приложения и избежать обрывов сессий.</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Маршруты:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Не удалось исследовать сеть методом %1: провайдер ограничивает число запросов.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Сменить метод на %1 и повторить?</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>Сетевые настройки Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Сбрасывает сетевые настройки системы
по умолчанию.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Сбросить сетевые настройки</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Будьте в курсе</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Все публикации</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Посмотреть!</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation>Нет подключения к интернету.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Проверьте подключение или обратитесь к провайдеру. Если интернет работает, свяжитесь с нашей поддержкой.</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>Multi Internet требует внимания — неактивен.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>Интерфейс %1 отключён; активных интерфейсов осталось: %2. &lt;br&gt;&lt;br&gt;Откройте Multi Internet, чтобы проверить.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>Интерфейс %1 отключён; активных интерфейсов осталось: %2. </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;Откройте Multi Internet&lt;/a&gt;, чтобы проверить.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>Игра запрошена!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Мы скоро рассмотрим ваш запрос.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Достигнут лимит запросов</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Вы достигли лимита. Повторите через 24 часа.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Не удалось отправить запрос. Попробуйте ещё раз или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Перезагрузите компьютер, чтобы применить изменения.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>Некоторые настройки системы вступят в силу после перезагрузки.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Не удалось исследовать сеть ни одним из доступных методов</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Связаться</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>Morvane может работать некорректно. Обратитесь в поддержку.</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>У вас новое сообщение</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>Новых %2: %1</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>сообщений</translation>
    </message>
    <message>
        <source>message</source>
        <translation>сообщений</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>Ой! Нет подключения к сети</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Мы переподключимся автоматически, как только интернет вернётся.</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>Параметры оптимизации</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Оптимизация в реальном времени</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Следит за сетью в реальном времени и автоматически
переключает маршрут, когда находит лучший путь.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Умная оптимизация</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Пропускает маршруты с низким потенциалом и сосредоточена
только на тех, что действительно улучшат подключение.
Так оптимизация быстрее и эффективнее.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Двойные маршруты</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Подключение получает дополнительный мост по пути,
что позволяет быстрее достичь цели и снизить
пинг, но этот дополнительный узел может повысить риск
потери пакетов.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>Двойные маршруты включены!</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>Двойные маршруты отключены!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Параметр включён.</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Параметр отключён.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Уровень точности оптимизации</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Более точная оптимизация проверяет больше путей,
чтобы выбрать лучший маршрут, но может занять больше времени.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Уровень точности оптимизации: %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Параметр изменён.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Протокол анализа маршрутов</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation>UDP/TCP</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>Версия IP для анализа маршрутов</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation>IPv4/IPv6</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Готовы к оптимизации?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Добавьте игру или приложение и получите лучший маршрут.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— мс</translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation>GPU %1%</translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation>CPU %1%</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Оптимизатор DNS</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Улучшение производительности системы</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Макс. производительность</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation>Задержка (мс)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet неактивен</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet включён</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требует внимания. Сервис активен только на одном интерфейсе; Multi Internet сейчас неактивен. Нужно 2 и более интерфейса.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы одновременно используем несколько подключений, чтобы оптимизировать ваши приложения и избежать обрывов сессий.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Тест пинга регионов не удался</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Измеряем пинг выбранных регионов игры</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Тест пинга регионов завершён</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, проблема с сетью или временная ошибка.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Посмотрите результаты пинга регионов.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Повторить тест</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Проверьте пинг игры</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Пинг до нескольких игровых серверов по выбранному региону.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Выбрать игру</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Пинг ещё не проверялся</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>Проверьте задержку игры без Morvane. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Хотите проверить производительность? &lt;a href=&quot;#&quot;&gt;Выберите игру для пинга&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Лучшие серверы</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Худшие серверы</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Регион сервера (А-Я)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Регион сервера (Я-А)</translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
</context>
<context>
    <name>PingServerRow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Сервер не отвечает</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Связь с сервером в этом регионе недоступна</translation>
    </message>
</context>
<context>
    <name>PolicySelector</name>
    <message>
        <source>Primary</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Второстепенный</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокирован</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Оцените подключение</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Помогите понять ваш выбор! Расскажите о причинах. Ваше мнение важно!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Удалить комментарий</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Добавить комментарий</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation>Multi Internet не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Определение подключений</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Нажмите, чтобы включить Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Это займёт всего несколько секунд... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Одновременное использование подключений. Идеально, если у вас несколько провайдеров.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>Переключитесь на режим WFP в разделе &lt;a href=&quot;settings&quot;&gt;Способ перенаправления пакетов&lt;/a&gt; в Общих настройках, чтобы использовать  Multi Internet.</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>Предпочтения</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Мин. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>Запущенные процессы</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Мои приоритеты</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>Мои приоритеты (заблокировано: %1 %2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Пока нет приложений с изменённым приоритетом</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Изменённый приоритет приложения сохраняется, пока приложение не удалят или не вернут к значению по умолчанию.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Не найдено процессов, соответствующих запросу.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Измените запрос или проверьте, запущен ли процесс.</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>Здесь появятся приложения, оптимизированные Morvane</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>Другие приложения</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Вы уверены, что хотите выйти? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>ProtocolLatencyCards</name>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP (User Datagram Protocol)</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP — протокол для быстрой передачи данных без проверки доставки каждой части. Отлично подходит для задач, где важна скорость и допустимы небольшие потери: онлайн-игр и прямых трансляций.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP (Transmission Control Protocol)</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP гарантирует, что все данные дойдут целыми и в правильном порядке. Он надёжнее, но немного медленнее UDP, и идеален для работы в браузере или загрузки файлов.</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP (Internet Control Message Protocol)</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP — протокол для проверки состояния сети, например когда вы делаете &apos;ping&apos; для проверки подключения. Он не передаёт данные, как UDP и TCP, но помогает диагностировать проблемы сети.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Средняя задержка</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Число отправленных и полученных пакетов.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Смените пароль</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Полученный пароль временный. Просим сменить его сейчас.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Пароль должен содержать:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Не менее 8 символов</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Хотя бы одну цифру</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Хотя бы один символ</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Хотя бы одну строчную букву</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Хотя бы одну заглавную букву</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ой, что-то пошло не так!&lt;/b&gt; Повторите попытку; если проблема не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Подтвердить и войти</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Проверить файл правил прокси</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Что-то в системе мешает Morvane её запустить.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Нет прав администратора</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Недавнее обновление Windows</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Доступ блокирует антивирус, брандмауэр или другая защитная программа</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>Запустите Morvane от имени администратора</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Перезагрузите ПК</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Проверьте настройки антивируса и брандмауэра</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Белый список обновлён!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 удалено.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane не получил доступ к системным ресурсам, нужным для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать, в чём может быть причина? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Не очищать эти приложения</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключений нет</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Важные приложения останутся нетронутыми</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Не хотите очищать определённое приложение? &lt;a href=&apos;#&apos;&gt;Добавить&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локально</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Память очищена</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>Освобождено %1 ГБ RAM.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Не удалось очистить память</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>Попробуйте ещё раз или перезагрузите ПК.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Ускорьте систему, очистив ненужную память.&lt;br&gt;Полезно после долгой работы или при множестве запущенных приложений.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Нужна очистка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Всего %1 ГБ</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Мониторинг серверов</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Следите за колебаниями пинга в реальном времени.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP-адрес </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Все метрики</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Мониторинг отключён</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>Измерьте подключение без Morvane. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Отслеживать пинг серверов? &lt;a href=&quot;#&quot;&gt; Включить&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>Не удалось запустить локальный сервер</translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation>Ожидание reCAPTCHA...</translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation>Пройдите reCAPTCHA в браузере.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Не открылось?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RedirectionRow</name>
    <message>
        <source>Redirection method</source>
        <translation>Способ перенаправления</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>Определяет, как Morvane перенаправляет и оптимизирует
сетевые данные.

Авто: Morvane выбирает подходящий способ.

WFP: текущий способ, совместим со всеми функциями.

NDIS: устаревший способ для систем без
поддержки WFP. Не поддерживает Multi Internet
и приоритет трафика.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (устаревший)</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
</context>
<context>
    <name>RegionFilter</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Когда использовать?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Автоматический выбор сервера</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Morvane динамически выбирает самые эффективные маршруты для подключения, оптимизируя его по региону игры — глобально или в пределах континента.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Меньше задержка и выше стабильность без необходимости знать, где находится игровой сервер.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Ручной выбор сервера</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Вы выбираете сервер Morvane, ближайший к игровому серверу, чтобы оптимизировать подключение и, возможно, снизить задержку.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Меньше задержка и выше стабильность или принудительный выбор региона через ближайший сервер.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Выбор сервера сообщества</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Morvane динамически выбирает самые эффективные маршруты для подключения, оптимизируя его по региону сервера сообщества.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Меньше задержка и выше стабильность при подключении к серверу сообщества.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Выберите маршрут для %1</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Выберите регион, где будете играть, и мы найдём ближайший сервер.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Выберите один из наших серверов рядом с сервером, на котором будете играть.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Выберите из списка сервер сообщества, к которому хотите подключиться.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Внимание.&lt;/b&gt; Чтобы обеспечить стабильность и снизить задержку при ручном выборе, выберите сервер Morvane, ближайший к игровому серверу, иначе сервис может работать менее эффективно.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Запрос новой игры/приложения</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>Официальный</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>Частный сервер</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>Введите данные</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Официальное название *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Введите корректное официальное название</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Название частного сервера *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Введите корректное название сервера</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Сайт частного сервера *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Официальный сайт *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Введите полный URL, включая http:// или https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Региональная блокировка</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Нет доступа к игре из-за вашего местоположения? Это региональная блокировка.&lt;br&gt;Отметьте, если доступ ограничен по региону.&lt;br&gt;Ниже можно добавить подробности (например, только Япония)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Дополнительные сведения (необязательно)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Помогите нам определить игру/приложение</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Она не установлена на моём устройстве</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Выберите запущенный процесс (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Не закрывайте игру/приложение, чтобы оно появилось в списке.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Обработка запроса</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Запросить</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Выберите запущенный процесс, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Заполните все обязательные поля, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation>Сервер Morvane</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Сетевой интерфейс</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Потеряно</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Требование</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Подробнее&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Поделитесь в соцсетях.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>ПОХВАСТАЙТЕСЬ!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Отличные показатели?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Покажите всем!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Проблемы с подключением?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Расскажите друзьям!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Игра нестабильна?</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>Оптимизируйте с Morvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Прошлые результаты сканера</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Проверка разрешения DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Проверяем время ответа DNS-сервера...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Измеряем среднюю скорость разрешения DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Оцениваем расположение сервера...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Проверка задержки протоколов</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Измеряем джиттер для оценки передачи данных...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Проверяем среднюю задержку каждого протокола...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Отслеживаем скорость передачи пакетов...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Измеряем потерю пакетов...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Измерение производительности подключения</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Измеряем bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Проверяем задержку без нагрузки, при загрузке и отдаче...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Анализируем производительность для браузера, звонков и игр...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Измеряем скорость загрузки...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Проверяем скорость отдачи...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Измеряем задержку каждого маршрута...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Отслеживаем потерю пакетов на каждом узле...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Следим за отправленными и полученными данными...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Оцениваем время отклика...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Ищем маршруты с высокой задержкой...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Сканирование завершено</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Посмотрите результаты</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Получаем конфигурацию...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Получаем список серверов...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Выбираем лучший сервер по пингу...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Запускаем тест bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Запускаем тест загрузки...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Проверяем скорость загрузки...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Запускаем тест отдачи...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Проверяем скорость отдачи...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Сканирование не удалось!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Что вы хотите проанализировать?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Выберите, какие аспекты интернет-подключения проанализировать. Снимите отметки с ненужных или оставьте все для полной диагностики сети.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Проверить разрешение DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Проверьте, работает ли текущий DNS-сервер. Он обеспечивает быстрый и безопасный доступ к игровым серверам.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Разрешение DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Когда вы запускаете игру, устройство мгновенно преобразует доменные имена в IP-адреса и подключает вас к игровым серверам.

Быстрое разрешение DNS позволяет оставаться в игре без задержек.

Это важно для плавной игры, где на счету каждая секунда.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Измерить производительность подключения</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Проверьте скорость подключения и оцените ключевые факторы его качества для быстрой и плавной игры без лагов.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорость подключения</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Скорость подключения показывает, как быстро данные идут от устройства к игровым серверам.

Чем выше скорость, тем плавнее игра и тем быстрее регистрируются ваши действия.

Пропускная способность показывает, как подключение справляется с большими объёмами данных в напряжённых матчах.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Проверить задержку протоколов</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Оцените стабильность и производительность подключения по протоколам UDP, TCP и ICMP, измерив задержку, джиттер и потерю пакетов.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Качество подключения</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Качество подключения — это не только скорость, но и надёжность и постоянство.

Низкий пинг даёт более быстрый отклик.

Проверка потерь пакетов гарантирует, что данные доходят до сервера, и предотвращает разрывы.

Измерения джиттера и bufferbloat показывают, что подключение стабильно, а игра плавная и ровная.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Найдите узкие места на пути данных. А также отслеживайте связь между узлами сети.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Маршрутизация данных</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Маршрутизация показывает путь, который проходят данные к игровым серверам и обратно, чтобы подключение было плавным и без лагов.

Инструменты вроде MTR отслеживают этот путь и находят узкие места, которые могут вас замедлить.

Оптимизируя эти маршруты, мы снижаем задержки и делаем игру плавной и отзывчивой.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Результат сканера сохранён в PNG.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Не удалось сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Сканер ещё не запускался</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>Запустите сканер, чтобы проанализировать подключение без Morvane. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Готовы начать? &lt;a href=&quot;#&quot;&gt;Запустить сканер&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Сканируйте сеть, чтобы найти возможные проблемы и оценить производительность.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Запустить сканер</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчеры</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмуляторы</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Проверка доступа</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Подождите или &lt;a href=&quot;%1&quot;&gt; продолжите без автовхода &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>Не удалось сменить язык</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Оптимизировать сервер</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Не удалось добавить сервер. Попробуйте ещё раз или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средн.</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Скачки</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Число</translation>
    </message>
</context>
<context>
    <name>ServerCardHeader</name>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>ServerCardStats</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>СВОИ РЕГИОНЫ</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>РЕГИОНЫ</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>СЕРВЕРЫ</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Поиск сервера</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Поиск своего региона</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Поиск региона</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Не то, что ожидали? &lt;a href=&quot;#&quot;&gt; Справочный центр &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation>Обновить пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендуется)</translation>
    </message>
</context>
<context>
    <name>SessionMetrics</name>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Средний джиттер</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Авто (рекомендуется)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Устаревший - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Бета - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation>Сервер Morvane</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Приоритет (по умолчанию)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Приложение (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Приложение (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Загрузка (по убыванию)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Загрузка (по возрастанию)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Отдача (по убыванию)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Отдача (по возрастанию)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчеры</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмуляторы</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализатор сети</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>А-Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я-А</translation>
    </message>
</context>
<context>
    <name>SpeedCards</name>
    <message>
        <source>Web browsing</source>
        <translation>Веб-сёрфинг</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Аудиозвонки</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Видео 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Видеоконференции</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Игры с низкой задержкой</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Метрики:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Загрузка: &gt; 2 Мбит/с | Отдача: &gt; 100 Кбит/с | Задержка: &amp;lt; 500 мс</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Загрузка: &gt; 100 Кбит/с | Отдача: &gt; 100 Кбит/с | Задержка (95-й процентиль): &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Видео 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Загрузка: &gt; 25 Мбит/с | Задержка (95-й процентиль): &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Загрузка: &gt; 10 Мбит/с | Отдача: &gt; 5 Мбит/с | Задержка (95-й процентиль): &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Загрузка: &gt; 10 Мбит/с | Отдача: &gt; 3 Мбит/с | Задержка (95-й процентиль): &amp;lt; 40 мс</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Рост задержки &amp;lt; 5 мс</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Рост задержки &amp;lt; 30 мс</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Рост задержки &amp;lt; 60 мс</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Рост задержки &amp;lt; 200 мс</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Рост задержки &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Рост задержки &gt;= 400 мс</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Показывает, как подключение справляется с разными задачами даже при высокой нагрузке на сеть.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>В идеальных условиях</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Под нагрузкой</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Показывает, сколько времени данные идут между устройством и сервером. Чем ниже задержка, тем быстрее отклик.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Без нагрузки</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Под нагрузкой (загрузка)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Под нагрузкой (отдача)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Показывает, как подключение справляется с высоким трафиком. Меньший рост задержки — выше стабильность.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Скорость получения данных из интернета, например при загрузке файлов или просмотре видео. Чем выше скорость, тем быстрее вы получаете контент.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Скорость отправки данных в интернет, например при выгрузке файлов или прямых трансляциях. Чем выше скорость, тем быстрее отправка.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Трафик:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Средний пинг:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Джиттер:</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Не удалось получить конфигурацию теста скорости</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Неверная конфигурация теста скорости</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Не удалось получить тестовые серверы</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Тестовые серверы не ответили</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Не удалось определить адрес тестового сервера</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Во время теста загрузки данные не передавались</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Предварительный тест загрузки не удался</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Во время теста отдачи данные не передавались</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Предварительный тест отдачи не удался</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>Не удалось получить ответ входа: порт %1 занят</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>Вход выполнен. Можно закрыть эту страницу и вернуться в приложение Morvane</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>Не удалось открыть браузер для входа</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>Вход отменён: доступ не предоставлен. Можно закрыть эту страницу и вернуться в приложение Morvane</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>Не удалось войти (%1). Можно закрыть эту страницу и вернуться в приложение Morvane</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>Посмотрите, как &lt;font color=&apos;%1&apos;&gt; ваше подключение &lt;/font&gt; работает &lt;font color=&apos;%1&apos;&gt;без Morvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Двигайтесь дальше, чтобы &lt;font color=&apos;%1&apos;&gt;узнать &lt;/font&gt; о проблемах, которые &lt;font color=&apos;%1&apos;&gt;мы поможем &lt;/font&gt; выявить с помощью &lt;font color=&apos;%1&apos;&gt;трёх мощных инструментов &lt;/font&gt; — &lt;font color=&apos;%1&apos;&gt;бесплатно.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Не знаете, что &lt;font color=&apos;%1&apos;&gt;замедляет&lt;/font&gt; ваш &lt;font color=&apos;%1&apos;&gt;интернет?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Запутались в &lt;font color=&apos;%1&apos;&gt;технических деталях, &lt;/font&gt;пытаясь &lt;font color=&apos;%1&apos;&gt;разобраться в подключении&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Справляется ли ваш &lt;font color=&apos;%1&apos;&gt;интернет-&lt;/font&gt;тариф &lt;font color=&apos;%1&apos;&gt;с вашими играми &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Не знаете, &lt;font color=&apos;%1&apos;&gt;что влияет &lt;/font&gt; на подключение &lt;font color=&apos;%1&apos;&gt; в разных задачах&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Надоело &lt;font color=&apos;%1&apos;&gt;заходить на серверы, &lt;/font&gt; чтобы &lt;font color=&apos;%1&apos;&gt;потом обнаружить высокий пинг &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Перебираете &lt;font color=&apos;%1&apos;&gt;множество серверов &lt;/font&gt; ради &lt;font color=&apos;%1&apos;&gt;лучшего пинга &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>Файл настроек повреждён. Сохранить его как &quot;%1&quot; в той же папке и начать с настройками по умолчанию?</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Не рекомендуется, если...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>Снизить задержку ввода</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Сокращает этапы, задерживающие вывод изображения на экран, улучшая плавность и отзывчивость управления.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Если заметите негативное влияние, рекомендуем отключить. Функция в бета-версии и может работать по-разному в зависимости от системы.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Ускорить отклик клавиатуры</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Уменьшает интервал повтора клавиш через настройки операционной системы.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Если заметите негативное влияние, например игра реагирует так, будто вы нажали клавишу дважды, рекомендуем отключить.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Отключить счётчики производительности Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Отключите мониторинг Windows, чтобы освободить ресурсы CPU и повысить производительность в играх.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Если вам нравится видеть подробную статистику системы во время игры или вы часто настраиваете производительность ПК, лучше оставить мониторинг включённым.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Максимальная производительность в играх</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Отдаёт приоритет обработке игры, снижая влияние других программ.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Если у вас и так зверь-машина, которая тянет всё на ультра, разницы можно и не заметить. Но кто сказал, что вы хотите экономить энергию?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Минимальный приоритет фоновых процессов</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Понижает приоритет фоновых служб и освобождает больше ресурсов для игры.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Если вы часто используете тяжёлые программы вместе с игрой (запись или стриминг), минимальный приоритет может снизить их производительность.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Отключить энергосбережение сети</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Отключает функции энергосбережения сети для более стабильного подключения.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Если вы просто сидите в интернете или смотрите стримы, экономия энергии может быть полезна. Но если ваша цель — победа, режим энергосбережения может помешать.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Отключить фоновую запись Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Отключает автоматическую запись и захват, чтобы освободить ресурсы и повысить FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Если вы любите автоматически записывать лучшие моменты и не хотите упустить эпичные клипы, лучше оставить функцию включённой.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Все ядра активны</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Держит все ядра CPU активными для максимальной производительности.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Если ваша цель — экономия энергии и вы играете во что-то нетребовательное, все ядра постоянно могут быть не нужны.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Отключить метку последнего доступа NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Отключает запись последних файлов для повышения производительности диска.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Если вы работаете на ПК с множеством файлов и вам нужна история доступа для порядка или резервного копирования, лучше оставить это включённым.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Отключить SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Отключите SuperFetch, чтобы освободить больше RAM для игры.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Если вы часто быстро переключаетесь между программами и играми, отключение этой функции может замедлить их загрузку, когда они не используются.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Отключить индексирование файлов Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Отключите индексирование файлов Windows, освободив диск для других задач.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Если вы часто пользуетесь быстрым поиском файлов на ПК и полагаетесь на него в работе, лучше оставить индексирование включённым.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Режим максимальной производительности</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Включить схему питания «Максимальная производительность».</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Если вы используете ноутбук без зарядки или вам нужно снизить энергопотребление, эта функция может заметно повысить расход энергии и сократить время работы от батареи.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Отключить «Отключить энергосбережение сети»?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Включить «Отключить энергосбережение сети»?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Да, отключить</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Да, включить</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Изменение этого параметра перезапустит все сетевые подключения.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Это может вызвать нестабильность или даже отключить вас от текущих матчей. Продолжить?</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Конфликт с оверлеем</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>Сейчас включён «внутриигровой оверлей». Включение этой функции его отключит.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Внимание — перед включением макс. производительности</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Этот режим применяет несколько настроек системы. Он перезапустит сеть, отключит внутриигровой оверлей и потребует перезагрузки ПК для применения всех изменений.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Да, включить макс. производительность</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Обнаружено</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Отправлено пакетов</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Получено пакетов</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Не выходить из аккаунта.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Priority changed!</source>
        <translation>Приоритет изменён!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Ваши настройки сохранены.</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Приоритет не изменён</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>Умный режим включён!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>Теперь трафик будет динамически подстраиваться под вашу пропускную способность.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>Умный режим отключён!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>Трафик больше не будет динамически подстраиваться под вашу пропускную способность.</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>Лимиты не изменены</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>Приоритеты сброшены!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Ваши настройки удалены.</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Сбросить приоритеты по умолчанию</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Приоритеты всех приложений будут сброшены до значения по умолчанию (вторичный приоритет). Ваши настройки в разделе &apos;мои приоритеты&apos; будут удалены.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>Ограничивает скорость подключений вне Morvane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Умный режим</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Динамически ограничивает трафик по использованию канала и включается, только когда прокси работает медленно.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Сбросить приоритеты</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Процесс Windows</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Мы не рекомендуем использовать только один маршрут, если у вас не ограничен канал. &lt;b&gt; Качество игры может пострадать &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>Язык изменён на </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>
