<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Apps añadidas en el último mes</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Total de apps compatibles</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total de conexiones esta semana</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Acerca de Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>¡Lista de permitidos actualizada!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 a la lista de permitidos.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>app añadida</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>apps añadidas</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Deja intactas tus apps esenciales</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Proceso en ejecución</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Añadir a la lista de permitidos</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Selecciona un archivo .exe o arrástralo y suéltalo aquí</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Buscar archivo</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>Elige entre los procesos activos</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (predeterminado)</translation>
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
        <translation>Introduce el host o la IP del servidor</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Este host ya se está supervisando.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Prueba con otro host o dirección IP. &lt;a href=&quot;#&quot;&gt;Reintentar&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Usar primero rutas locales</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>Morvane dará preferencia a las rutas de tu ubicación</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rutas IPv6</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>Morvane dará preferencia a las rutas IPv6</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>Descargar desde la CDN de Morvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Usar un servidor de juego concreto</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Rutas TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Rutas UDP</translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation>Rutas Plexaro®</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>EE. UU. Este 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>N. Virginia / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>EE. UU. Este 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Ohio / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>EE. UU. Oeste 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>N. California / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>EE. UU. Oeste 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Oregón / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Centro / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>Canadá Oeste</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>Calgary / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>Centro / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud Este</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>EE. UU.-Este / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Oeste</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>EE. UU.-Oeste / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Europa Central 1</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Fráncfort / eu-central-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Europa Central 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Zúrich / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>Europa Norte</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>Estocolmo / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>Europa Sur 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Milán / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Europa Sur 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>España / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>Europa Oeste 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Irlanda / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>Europa Oeste 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>Londres / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>Europa Oeste 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>París / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Ciudad del Cabo / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>Tel Aviv / il-central-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>Oriente Medio Central</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>EAU / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Oriente Medio Sur</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Baréin / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>Asia-Pacífico E 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Hong Kong / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>Asia-Pacífico E 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Taipéi / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>Asia-Pacífico NE 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokio / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>Asia-Pacífico NE 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Seúl / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>Asia-Pacífico NE 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Osaka / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>Asia-Pacífico S 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Bombay / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>Asia-Pacífico S 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Hyderabad / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>Asia-Pacífico SE 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Singapur / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>Asia-Pacífico SE 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sídney / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>Asia-Pacífico SE 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Yakarta / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>Asia-Pacífico SE 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Melbourne / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>Asia-Pacífico SE 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Malasia / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>Asia-Pacífico SE 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>Nueva Zelanda / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>Asia-Pacífico SE 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Tailandia / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Abre cualquier aplicación y disfruta</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Cuando abras alguna de tus apps optimizadas, verás sus datos aquí</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>No se ha podido abrir la URL </translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation> en tu navegador.</translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation>Verificar reglas de proxy del WS</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>Se ha rechazado el paquete de actualización %1: su firma no es válida</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Elige primero una región o un servidor.</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Error en el registro de apps</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Medición del ancho de banda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Vale, iniciar test</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Prepárate para probar tu conexión</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Se necesita un test de velocidad para aplicar la priorización del tráfico a tu red.</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Durante el test, tu conexión a internet puede volverse inestable temporalmente.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Para obtener resultados más precisos, pausa las descargas y evita usar otros dispositivos de la red.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Este test nos ayuda a definir el mejor ancho de banda para optimizar tu conexión.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>Test completado</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Probando tu conexión...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Este es el ancho de banda detectado para tu conexión.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Espera mientras medimos el ancho de banda máximo de tu conexión.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Error en el test</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede ser un problema de red o un error temporal.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Red principal</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>Según el test de velocidad del %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Definido manualmente el %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Monitor de ancho de banda</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Test de velocidad</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>For you</source>
        <translation>Para ti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Este juego no tiene selección de servidor %1.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Servidor de la comunidad</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Elegir otro servidor</translation>
    </message>
</context>
<context>
    <name>ChartCaption</name>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | segundos</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Protocolo TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Protocolo UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>El protocolo orientado a conexión ofrece una comunicación fiable con muchas funciones.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>El protocolo de transporte en tiempo real sin conexión es más rápido, pero menos fiable.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Battle Royale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Cooperativo</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Lucha</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>Moba</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>Carreras</translation>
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
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Disparos</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Supervivencia</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Por turnos</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>¿Quieres tu servidor aquí?</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada coincide con tu búsqueda o tus filtros.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explora otras opciones. &lt;a href=&quot;#&quot;&gt;Ver todos los juegos&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Ir a Conexiones</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Detalles de la conexión de %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation>Servidor Morvane</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocolo / Puerto</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Bytes recibidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Estado general</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Conexión de datos</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Detalles de la ruta</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>Salud de la conexión</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Estado de salud de la conexión</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Estable – Buena conexión con pequeñas variaciones
2. Inestable – Fluctuaciones notables, puede afectar a la partida
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Inestable</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>TODO LISTO,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>¡A DISFRUTAR!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>¡Has configurado tu primera aplicación!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>Ahora solo tienes que abrir el juego y disfrutar de toda la experiencia de Morvane.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Añadir otro juego</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Disfrutar ahora</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicia el juego y disfruta de una conexión estable.</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>Servidor Morvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet inactivo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet activado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo una interfaz tiene servicio activo; Multi Internet está inactivo. Necesitas 2 o más interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Detalles de la conexión</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>No hay apps configuradas</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Añade una app para configurar una ruta optimizada y mejorar la estabilidad y el ping.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? Ejecuta la &lt;a href=&quot;#&quot;&gt; Configuración rápida &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>¿Dónde quieres comprobar el ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Selecciona el juego y los servidores que quieres analizar. Desmarca los que no necesites o déjalos todos para comprobar todos los servidores disponibles.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 regiones de servidor disponibles</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Cambiar de juego</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Región del servidor</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Ubicaciones de servidores</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede ser un problema del servidor o un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Protocolo del servidor</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>¡DNS predeterminado de Windows aplicado!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Tu configuración de DNS ha vuelto a la predeterminada de Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Actualizando la lista de DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Probando todos los servidores DNS y actualizando su clasificación.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>¡DNS más rápido aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Tu conexión ya usa el servidor DNS más rápido disponible.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>¡DNS aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Tu conexión ya usa el servidor DNS seleccionado.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>No se ha podido aplicar el servidor DNS. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Actualizado: %1</translation>
    </message>
    <message>
        <source>≤ 50 ms</source>
        <translation>≤ 50 ms</translation>
    </message>
    <message>
        <source>51–100 ms</source>
        <translation>51–100 ms</translation>
    </message>
    <message>
        <source>101–200 ms</source>
        <translation>101–200 ms</translation>
    </message>
    <message>
        <source>&gt; 200 ms or no reply</source>
        <translation>&gt; 200 ms o sin respuesta</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>No se ha podido completar el test de DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Algo ha interrumpido el análisis automático.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Inténtalo de nuevo&lt;/a&gt; o vuelve más tarde.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>El Optimizador de DNS no es compatible con redes solo IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Conecta o configura tu red para usar IPv4 y activarlo.</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Reiniciando el proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> ¿Seguro que quieres borrar esas excepciones? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>¿Seguro que quieres restablecer los ajustes?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Descubre el Analizador de red</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Conoce</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Comprobar ping</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>¿Qué es?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Puerta de enlace: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>No se encuentra la puerta de enlace: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Pico detectado (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Pérdida de paquetes detectada</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Se agotó el tiempo de la resolución DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Error al buscar el host %1: %2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>Error al buscar el host %1: no se encontraron direcciones</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Supervisión en tiempo real</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping de juegos</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Supervisión iniciada</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Supervisión detenida</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagrama actualizado correctamente.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>No se ha podido actualizar el diagrama. Reinténtalo</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Diagrama de ruta del juego</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Actualizar diagrama</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping estimado (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping estimado</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Tu conexión a %1 se ha pausado: elige otro servidor</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>El servidor &apos;%1&apos; no está disponible ahora. Cambia de servidor para mantener tu conexión optimizada.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Se han actualizado las reglas de conexión</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Hemos actualizado nuestras regiones de red de Asia y Oceanía.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Con la llegada de Oceanía, puede que haya que actualizar algunas reglas. Tienes reglas de conexión que usan Asia. ¿Quieres cambiarlas?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Cambiar a Oceanía</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Mantener Asia</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>Traffic Shaper desactivado</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Hemos detectado que el software “Dr.Web” está instalado en tu sistema.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Provoca conflictos con Traffic Shaper, así que esta función se ha desactivado automáticamente para evitar problemas de conexión. Desinstala “Dr.Web” para seguir usando Traffic Shaper.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>¡Conflicto con WinDivert detectado!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Estás usando un software que utiliza el controlador &quot;WinDivert&quot;. Esto puede interrumpir todas tus conexiones.</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>Desactiva otros programas como &quot;GoodbyeDPI&quot; para seguir usando Morvane en modo WFP. También puedes cambiar al modo NDIS heredado, pero algunas funciones de Morvane no estarán disponibles.</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Cambiar a NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>Desactivar la optimización de [%1]</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Esta conexión se detendrá. Para volver a optimizarla, tendrás que activar de nuevo el interruptor.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Sí, desactivar</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>Tu sesión ha caducado</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Vuelve a iniciar sesión</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Vale, cerrar</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>Tu contraseña ha caducado</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Por motivos de seguridad, necesitamos que restablezcas tu contraseña.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Se te desconectará y tus conexiones se interrumpirán.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Inicia sesión con tu nueva contraseña para seguir.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation>Clasificar servidores DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Tiempo de respuesta DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Un DNS eficiente acelera la resolución de direcciones y hace las conexiones más rápidas y estables.</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Repetir test</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Actualizar análisis de DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Restablecer Windows</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>Resp. media</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada es el DNS local/de Windows y puede estar en caché, así que su tiempo de respuesta no se puede medir con fiabilidad.</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>DnsServerRow</name>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Usar el más rápido</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>Estado del servidor DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>El DNS traduce las direcciones de los sitios web que visitas. Aquí puedes ver lo rápido que responde tu servidor DNS, lo que indica si funciona bien y a buena velocidad.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Respuesta media</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>No se pueden determinar los servidores DNS del sistema</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>La resolución DNS no funciona, revisa tu configuración de DNS</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>Probando servidores DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Se ha producido un error al cargar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>Añadir App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No hay excepciones</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Añade apps para que no tengan límite de velocidad. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>¿Descargas sin límite? &lt;a href=&quot;#&quot;&gt; Añadir app &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>¿Seguro que quieres borrar todas las excepciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>Añadir excepción</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Elige las aplicaciones que omiten los límites de velocidad</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>ExportResultButton</name>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>la app</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Aprende a configurar un juego.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esto es una simulación de configuración de ruta. Al terminar el tutorial, sigue las instrucciones para configurar tu juego.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Saltar tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation>Reiniciar tutorial</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Salir del tutorial</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Si sales ahora, no se guardará tu progreso.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Seguir con el tutorial</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Sí, salir del tutorial</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Elige el juego o la app que quieres optimizar</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Usa la búsqueda para encontrar rápido la aplicación que quieres optimizar.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Selecciona una región o un servidor para %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Haz clic aquí para abrir la selección de servidores.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Podrás elegir entre Automático, Manual o Comunidad, si está disponible.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Selección del tipo de ruta</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Automático:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> selecciona dinámicamente la mejor ruta para tu conexión.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> te permite elegir tú mismo el servidor.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Comunidad:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> te permite conectarte a través de un servidor de la comunidad.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Los tipos de ruta disponibles dependen de la app seleccionada.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Si una opción no está disponible o no aparece, ese tipo de ruta no es compatible con esta app.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Elige cómo conectarte</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Elige &quot;Todas las regiones&quot; cuando esté disponible para obtener mejores resultados, o selecciona tu región preferida.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> Primero elige tu región y luego el servidor Morvane que prefieras.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Elige un servidor de la comunidad de uno de nuestros socios para optimizar y jugar.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Para obtener mejores resultados, elige el servidor de destino de tu juego (no necesariamente el más cercano a tu casa) con la menor latencia disponible.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Redirigir login:</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Al activarlo, Morvane envía tu inicio de sesión a través de nuestros servidores. Nota: no todos los juegos tienen esta opción.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Reoptimizar:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Actualiza las rutas del juego, pero puedes perder la conexión un momento.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Ajustes avanzados:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Aquí puedes ajustar más opciones de tu conexión, como priorizar las rutas locales.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Usa estas funciones solo si conoces los ajustes de red o si tienes problemas para conectarte al lobby del juego.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Listo para optimizar</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Ahora haz clic en &quot;Aplicar rutas&quot; para optimizar tu conexión.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Aprende a configurar una ruta</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Empezar paso a paso</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Aún no has terminado el tutorial</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Seguir con el tutorial</translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation>Más información </translation>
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
        <translation>Error de red %1: %2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>La descarga de &quot;%1&quot; supera los %2 bytes</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>Se ha rechazado la redirección de &quot;%1&quot; a otro servidor (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>La página de error de &quot;%1&quot; (HTTP %2) supera los %3 bytes</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>Explora y juega</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>Juega en los mejores servidores de la comunidad con la optimización gratuita de Morvane y un mejor rendimiento de red en partidas privadas.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation>No se puede cambiar el estado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>No se ha podido reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) reduce el consumo de energía en los periodos de poca actividad de datos, pero afecta al rendimiento. Para desactivar EEE ahora, hay que reiniciar los adaptadores de red y se interrumpirán las conexiones a internet.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>¿Desactivar EEE y reiniciar ahora los adaptadores de red?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Elige una región o un servidor</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>No se han podido aplicar las rutas.</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>Elige otra región o servidor e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicia el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Ajustes restablecidos correctamente.</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>¡Overlay activado!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Abre el juego y consulta los datos.</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Activar overlay en el juego</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Para activar esta función, tenemos que cambiar algunos ajustes por ti.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Esto puede incluir:&lt;br&gt; • Activar &quot;Supervisión de datos de hardware&quot; en &lt;i&gt;Ajustes generales&lt;/i&gt;; y/o&lt;br&gt; • Desactivar la opción &quot;Desactivar contadores de rendimiento de Windows&quot; en &lt;i&gt;Ajustes del sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; De lo contrario, el overlay no funcionará.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Reinicia el PC para aplicar los cambios</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Restablecer ajustes de la app</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Se restablecerán los ajustes de ruta de esta aplicación y se borrarán las rutas aplicadas y las configuraciones avanzadas.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>¿Quieres continuar? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Rutas optimizadas correctamente.</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>No se han podido optimizar las rutas.</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>Inténtalo de nuevo en unos momentos.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Parece que el servidor seleccionado se está tomando un descanso.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Elige otro para seguir jugando sin problemas. &lt;a href=&quot;#&quot;&gt; Cambiar servidor &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Aún no hay ruta de juego</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecciona una ruta para mejorar tus partidas. El diagrama aparecerá aquí.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation>1 día+</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Ruta IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Ruta IPv4</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Elegir otro servidor</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirigir login</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Reoptimizar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Puedes revisar estas opciones más tarde. Haz clic en siguiente para continuar.</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Reoptimizar todas las rutas</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>¿Seguro que quieres volver a optimizar todas las rutas? Puede tardar unos segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Sí, reoptimizar</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Rutas desactivadas correctamente.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Elige el continente o la región más cercanos al servidor del juego para obtener el mejor rendimiento.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar datos de conexión y rendimiento del hardware</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Activa el overlay del juego para ver en pantalla el ping y el rendimiento del hardware en tiempo real mientras juegas. Controla la velocidad de tu conexión y el uso del sistema sin salir del juego.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desactiva la optimización. Puede provocar desconexiones.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Solicitar juego</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>¿No encuentras lo que buscas? &lt;a href=&quot;#&quot;&gt; Solicitar juego &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Desactivar %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Buscar un juego</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>No hemos encontrado &quot;%1&quot;. Puede que el juego no esté disponible para medir el ping ahora mismo.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede ser un problema del servidor o un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos los programas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>GaugeChart</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>- Mbps</source>
        <translation>- Mbps</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Restart required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>Tras reiniciar, se activará el controlador NDIS.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>¡Ajustes restablecidos!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Todos los ajustes han vuelto a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>No se ha podido instalar el controlador NDIS. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Restableciendo...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>Te avisaremos cuando se complete el restablecimiento de la configuración de red de Windows.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>¡Instalación completada!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Tienes que reiniciar el PC para usar el controlador NDIS.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Restablecer la configuración de red de Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Tu conexión a internet se reiniciará temporalmente para aplicar estos cambios. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Restablecer todos los ajustes predeterminados</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>¿Seguro que quieres restablecer todos los ajustes predeterminados?</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Reinicia el PC para aplicar los cambios</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>Tras reiniciar, el restablecimiento de la configuración de red de Windows se aplicará por completo.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>No se ha podido restablecer la configuración de red de Windows. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Comportamiento de la aplicación</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>Morvane se inicia automáticamente al encender
el PC.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimizar a la bandeja al cerrar</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>Al cerrar la ventana, Morvane sigue funcionando
en segundo plano.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Recibir un aviso al iniciarse una conexión</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>Recibe un aviso cuando se inicie una conexión de Morvane.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Recibir avisos de servidor no disponible</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Recibe un aviso si tu servidor deja de funcionar.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Supervisión de datos de hardware</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Muestra el rendimiento del PC en la página de inicio
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS no está instalado</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS es un controlador heredado y no admite algunas funciones.
Te recomendamos WFP, nuestro controlador moderno.
Instala NDIS solo si tienes problemas con WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>¿Quieres continuar con la instalación de NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Instalando NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Instalar NDIS</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>No se puede modificar el inicio</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - el controlador WFP no está disponible</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicia el sistema para usar el controlador NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Heredado - el controlador NDIS no está disponible</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>No se puede cambiar el método de redirección de paquetes</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Mín. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Tamaño de la ventana cambiado</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2MHz</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>¿Necesitas ayuda? Recibe soporte por los canales de abajo.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Hablar con soporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Únete a la comunidad</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>¿Desconectado?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Escanea con otro dispositivo para obtener ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>Encuentra respuestas a las preguntas frecuentes y aprende a sacarle el máximo partido a Morvane.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Consigue la ayuda que necesitas de nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Únete a nuestro servidor de Discord para recibir soporte en tiempo real de nuestra comunidad gamer.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Resultados de ping anteriores</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Último resultado </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Información del hardware</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Ir a Ajustes generales</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Últimas apps añadidas</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Aplicar atajo para reiniciar todas las conexiones</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>¿Seguro que quieres crear un atajo para reiniciar rápidamente todas las conexiones de Morvane?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Sí, aplicar</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>¡Atajo aplicado!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>Se ha creado un atajo para reiniciar todas las conexiones de Morvane.</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Atajo para reiniciar todas las conexiones</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Al pulsar el atajo, la conexión
se reinicia rápidamente.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Has recibido un </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>¡Objeto raro!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>¡te acompaña en el juego!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Reclamar</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Ábrelo y descúbrelo</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>¿Quieres configurarlo manualmente?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>¿Datos incorrectos?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>El test ha fallado. Puedes configurar manualmente la descarga y la subida para continuar.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Puedes configurar manualmente el ancho de banda de descarga y subida de tu conexión.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Descarga (Mbps)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>Un número entero de 1 a 1.000.000</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Subida (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>No introduzcas valores superiores a tu ancho de banda real. Podría afectar negativamente a la priorización.</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Traffic Shaper no es compatible con el software “Dr.Web”.</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Para usar esta función, tienes que desinstalar Dr.Web de tu ordenador.&lt;br&gt; Después, reinicia el PC para usar Traffic Shaper.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Traffic Shaper no es compatible con el modo NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Cambia al modo WFP en &lt;a href=&quot;settings&quot;&gt;Método de redirección de paquetes&lt;/a&gt; en Ajustes generales para usar Traffic Shaper.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Haz clic para activar Traffic Shaper</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Reduce la congestión y mejora la estabilidad.</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>Multi Internet está inactivo, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>necesitas al menos dos interfaces de red seleccionadas y con servicio activo.</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo seleccionado. Multi Internet está activo.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>¡No se ha podido establecer la prioridad de red!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Revisa tu configuración e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Establecer el orden de prioridad de las redes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Selecciona una prioridad para cada red.</translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Resultado del historial</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Ubicación del usuario</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Datos de la última sesión</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Valorar conexión</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Aún no hay conexiones</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Consulta aquí los datos de tu última sesión y valora su calidad.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>¿Listo para optimizar? &lt;a href=&quot;#&quot;&gt; Añadir conexión &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>Limitado a %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Conectando tu cuenta de %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Continúa en el navegador para iniciar sesión.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>¿No se ha abierto?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Analizando rutas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>UNA PLATAFORMA DE</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>OPTIMIZACIÓN DE JUEGOS</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>CON IA</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>Menos ping en cada partida</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>Rutas inteligentes</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>Conexión estable</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>juegos compatibles</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>ubicaciones de retransmisión</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>picos de ping medios</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Cargando apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Cargando configuración</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Error en la verificación de reCAPTCHA.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Error al iniciar sesión tras reCAPTCHA.</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>No se puede obtener la información del hardware.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>No se pueden proteger las credenciales guardadas: %1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>No se puede leer la contraseña guardada: %1</translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>O continúa con</translation>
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
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Regístrate</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>Introduce tu correo</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>El correo no puede estar vacío</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Introduce un correo válido</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Este correo ya está vinculado a Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Inicia sesión con tu cuenta de Discord para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Este correo ya está vinculado a Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Inicia sesión con tu cuenta de Google para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Este correo ya está vinculado a Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Inicia sesión con tu correo y contraseña para continuar.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Ha habido un problema con este método de inicio de sesión.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Vuelve a intentarlo con tu correo y contraseña.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Error al iniciar sesión.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>El correo o la contraseña no coinciden.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>Correo no aprobado.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Inicia sesión en %1 para activar tu cuenta.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Es necesario confirmar el correo.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Confirma tu correo.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Acceso no permitido.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>No puedes participar en esta beta cerrada.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>Ha cambiado el servidor de autenticación.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Vuelve a introducir el correo y la contraseña.</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Se requiere una comprobación de seguridad.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Completa la comprobación de seguridad para continuar.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Tu cuenta requiere resolver un desafío,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>haz clic aquí</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Error en la comprobación de seguridad.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>El token de reCAPTCHA no es válido. Por favor,</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>El token de reCAPTCHA ha caducado. Por favor,</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Tu contraseña ha caducado.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Para proteger mejor tu cuenta, te pedimos que </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>la restablezcas ahora</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Aviso.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Inténtalo de nuevo más tarde. Si el problema continúa, contacta con nuestro Centro de soporte </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;¡Tu inicio de sesión con %1 requiere confirmación!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>Ir al portal de Morvane</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Buscando actualizaciones... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>Servidor eliminado</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Fecha y hora | Eventos</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>mensajes nuevos</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensaje nuevo</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Bienvenido a Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Consigue el ping más bajo y cero pérdida de paquetes en menos de 60 segundos.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Elige tu juego y nosotros nos encargamos del resto.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por mi cuenta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Los ajustes no se han guardado. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Sí, quiero salir</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>TU </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>EXPERIENCIA</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> DE JUEGO</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OPTIMIZADA</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Nuestra &lt;b&gt;tecnología optimizada con IA&lt;/b&gt; garantiza una conexión estable.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>ES HORA DE LLEVAR TU</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>CONEXIÓN AL</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>¡SIGUIENTE NIVEL!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Hay &lt;b&gt;más de 2000 títulos&lt;/b&gt; para que &lt;br&gt;juegues online con &lt;b&gt;calidad&lt;/b&gt; y&lt;br&gt;&lt;b&gt;velocidad&lt;/b&gt; de conexión.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>¿POR QUÉ NOS HAS ELEGIDO PARA MEJORAR&lt;br&gt; TU &lt;b&gt;EXPERIENCIA&lt;/b&gt; DE JUEGO?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS bajos, partidas con lag</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>No puedo optimizar las rutas</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>El sistema reduce el rendimiento</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping alto, respuesta lenta</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Difícil elegir el servidor con menos latencia</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexión inestable o con fluctuaciones</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Bienvenido a Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Consigue el ping más bajo y cero pérdida de paquetes en menos de 60 segundos.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Elige tu juego y nosotros nos encargamos del resto.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por mi cuenta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>RÁPIDA</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Lo veré más tarde</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation>No se han podido aplicar las rutas. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicia el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>El proxy de Morvane está desactivado</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>Para optimizar esta conexión, el proxy de Morvane debe estar activado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Activar y aplicar rutas</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Cambiar servidor</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Servidor no disponible en este momento</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Selecciona otro para mantener tu conexión en marcha.</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Puedes copiar el mensaje de error de abajo y contactar con nuestro equipo de soporte</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Nuestros canales de soporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Vale, cerrar</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>En ejecución: %1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicia el sistema para usar el controlador NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Error del proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>No hay métodos de redirección de paquetes disponibles</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Iniciando el proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Deteniendo el proxy</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Cambiando la redirección de paquetes</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>El controlador de Morvane no está instalado o no se ha podido cargar. Reinicia el equipo y reinstala Morvane; si el error continúa, contacta con soporte.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>Se ha detectado una versión incorrecta del controlador. Reinstala Morvane y, si el problema continúa, contacta con soporte.</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>El proxy está inactivo</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que un firewall está bloqueando el controlador de Morvane. Se cambiará el método de redirección de paquetes para intentar resolver el problema.</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>El firewall ha bloqueado Morvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>Desactiva el firewall o añade Morvane a las excepciones. Si el error continúa, contacta con soporte.</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>Desactivar la optimización de Morvane</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Se detendrán todas las conexiones activas. No podrás optimizar ninguna aplicación hasta que vuelvas a activar el interruptor.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>¿Sí, desactivar?</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>Cerrando Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>Tu sesión ha terminado, vuelve a iniciar sesión</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>Contraseña caducada</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>Error en el registro de apps</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 no está optimizado</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>No hay ninguna ruta disponible a sus servidores. Morvane está volviendo a medir las rutas.</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>No se pudo guardar un ajuste</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>Puede que el disco esté lleno. Morvane lo sigue intentando y lo guardará en cuanto haya espacio.</translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>Morvane_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
</context>
<context>
    <name>Morvane_Page</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>No hay ruta al servidor de prueba</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Estadísticas MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Muestra las etapas que recorre tu conexión hasta llegar al servidor. Te ayuda a detectar ralentizaciones o pérdidas de datos por el camino.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>La latencia (también llamada ping) es el tiempo que tardan los datos en ir de tu dispositivo al servidor y volver. Menos latencia significa respuestas más rápidas.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo seleccionado. Multi Internet está activo.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Redes actualizadas</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Se han listado todas las redes disponibles para Multi Internet.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Prioridades de red cambiadas</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Tu internet se desconectará un momento para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Si prefieres no aplicarlos ahora, los ajustes se aplicarán la próxima vez que reinicies el PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Lo haré más tarde</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Sí, reiniciar conexiones</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane no ha podido acceder a los recursos del sistema necesarios para ejecutarla.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Algo en tu sistema impide que Morvane la ejecute.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Faltan privilegios de administrador durante la instalación</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Controlador mal instalado, hay que reinstalarlo</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Actualización reciente de Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Controlador no compatible</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>Ejecutar Morvane como administrador y volver a intentarlo</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Reiniciar el PC y volver a intentarlo</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>Desinstalar y hacer una instalación limpia de Morvane</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Si el error continúa,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>contacta con nuestro soporte</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Usa más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Actualizar redes</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Comprueba si hay redes nuevas disponibles.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Mis datos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Mi enlace de afiliado</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane ON</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane OFF</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>¿No encuentras lo que buscabas?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Solicitar aplicación</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet inactivo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet activado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo una interfaz tiene servicio activo; Multi Internet está inactivo. Necesitas 2 o más interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Rutas:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>No se ha podido descubrir la red con %1 porque tu proveedor limita el número de solicitudes.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>¿Cambiar el método a %1 y volver a intentarlo?</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>Configuración de red de Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Restablece la configuración de red del sistema
a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Restablecer la configuración de red</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Mantente al día</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Ver todas las publicaciones</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>¡Échale un vistazo!</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation>No se detecta conexión a internet.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Revisa tu conexión o contacta con tu proveedor de internet. Si tu internet funciona, contacta con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>Multi Internet requiere atención: estado inactivo.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>La interfaz %1 se ha desconectado; solo queda %2 interfaz activa. &lt;br&gt;&lt;br&gt;Abre Multi Internet para comprobarlo.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>La interfaz %1 se ha desconectado; solo queda %2 interfaz activa. </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;Abre Multi Internet&lt;/a&gt; para comprobarlo.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>¡Juego solicitado!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Revisaremos tu solicitud pronto.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Límite de solicitudes alcanzado</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Has alcanzado el límite. Inténtalo de nuevo en 24 horas.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>No se ha podido enviar la solicitud. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Reinicia el ordenador para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>Algunos ajustes del sistema requieren reiniciar para aplicarse.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>No se ha podido descubrir la red con ninguno de los métodos disponibles</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Contactar</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>Puede que Morvane no funcione bien. Contacta con soporte.</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Tienes un mensaje nuevo</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>mensajes nuevos</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensaje nuevo</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>¡Vaya! No tienes conexión</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Nos volveremos a conectar automáticamente en cuanto vuelva tu internet.</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>Opciones de optimización</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Optimización en tiempo real</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Supervisa tu red en tiempo real y cambia de ruta
automáticamente cuando detecta un camino mejor.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Optimización inteligente</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Ignora las rutas con poco potencial de rendimiento y se centra
solo en las que de verdad mejoran tu conexión.
Así la optimización es más rápida y eficiente.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Usar rutas dobles</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Tu conexión gana un puente extra por el camino,
lo que te permite llegar antes a tu destino y reducir
el ping, pero este salto adicional puede aumentar la probabilidad
de pérdida de paquetes.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>¡Rutas dobles activadas!</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>¡Rutas dobles desactivadas!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Configuración activada correctamente.</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Configuración desactivada correctamente.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Nivel de precisión de la optimización</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Una optimización más precisa comprueba más caminos
para fijar la mejor ruta, pero puede tardar un poco más.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Nivel de precisión de la optimización: %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Configuración cambiada correctamente.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Protocolo de análisis de rutas</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Versión de IP para el análisis de rutas</translation>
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
        <translation>¿Listo para optimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Añade un juego o una app y asegúrate la mejor ruta de conexión.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— ms</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Impulso del PC</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Optimizador de DNS</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Mejoras de rendimiento del sistema</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Alto rendimiento</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet inactivo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet activado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo una interfaz tiene servicio activo; Multi Internet está inactivo. Necesitas 2 o más interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Error en el test de ping de la región</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Buscando el ping de las regiones del juego seleccionadas</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Test de ping de la región completado</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede ser un problema de red o un error temporal.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Consulta los resultados de ping de las regiones.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Repetir test de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Comprueba el ping del juego</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Consulta el ping de varios servidores del juego según la región que elijas.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Elige un juego para medir el ping</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Aún no se ha comprobado el ping</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>Comprueba la latencia del juego sin Morvane. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>¿Quieres probar el rendimiento? &lt;a href=&quot;#&quot;&gt;Elige un juego para medir el ping&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Mejores servidores</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Peores servidores</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Región del servidor (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Región del servidor (Z-A)</translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
</context>
<context>
    <name>PingServerRow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>El servidor no responde</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Comunicación con el servidor no disponible en esta región</translation>
    </message>
</context>
<context>
    <name>PolicySelector</name>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueada</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Valora tu conexión</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Genial</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>¡Ayúdanos a entender tu elección! Cuéntanos tus motivos. ¡Tu opinión es importante!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Quitar comentario</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Añadir comentario</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation>Multi Internet no es compatible con el modo NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identificando conexiones</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Haz clic para activar Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Solo tardará unos segundos... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Usa conexiones simultáneas. Ideal si tienes más de un proveedor.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>Cambia al modo WFP en &lt;a href=&quot;settings&quot;&gt;Método de redirección de paquetes&lt;/a&gt; en Ajustes generales para usar  Multi Internet.</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Mín. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Tamaño de la ventana cambiado</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>Procesos en ejecución</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Mis prioridades</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>Mis prioridades (%1 %2 bloqueadas)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Aún no hay apps con prioridades cambiadas</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Cuando cambias la prioridad de una app, se mantiene hasta que la app se elimina o vuelve al valor predeterminado.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>No se han encontrado resultados</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>No hemos encontrado ningún proceso que coincida con tu búsqueda.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Ajusta la búsqueda o comprueba si el proceso se está ejecutando.</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>Las apps optimizadas por Morvane aparecerán aquí</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>Otras apps</translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> ¿Seguro que quieres cerrar sesión? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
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
        <translation>UDP es un protocolo para enviar datos rápidamente sin comprobar que cada parte llegue bien. Es ideal para actividades que necesitan velocidad y toleran pequeñas pérdidas, como los juegos online y las retransmisiones en directo.</translation>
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
        <translation>TCP garantiza que todos los datos lleguen de forma segura y en el orden correcto. Es más fiable, pero algo más lento que UDP, ideal para navegar por la web o descargar archivos.</translation>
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
        <translation>ICMP es un protocolo para comprobar el estado de la red, como cuando haces &apos;ping&apos; para probar tu conexión. No transmite datos como UDP y TCP, pero ayuda a diagnosticar problemas de red.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Latencia media</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Número de paquetes enviados y recibidos.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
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
        <translation>Restablece tu contraseña</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>La contraseña que has recibido es temporal. Te pedimos que la restablezcas ahora.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Tu contraseña debe incluir:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Al menos un número</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Al menos un símbolo</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Al menos una minúscula</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Al menos una mayúscula</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;¡Vaya, algo ha salido mal!&lt;/b&gt; Inténtalo de nuevo y, si el problema continúa, contacta con soporte.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirmar e iniciar sesión</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Verificar archivo de reglas del proxy</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Algo en tu sistema impide que Morvane la ejecute.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Faltan privilegios de administrador</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Actualización reciente de Windows</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Un antivirus, firewall u otro software de seguridad bloquea el acceso</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>Ejecuta Morvane como administrador</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Reinicia el PC</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Revisa la configuración del antivirus y el firewall</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>¡Lista de permitidos actualizada!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>Se ha eliminado %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane no ha podido acceder a los recursos del sistema necesarios para ejecutarla.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Lista de permitidos</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>No limpiar estas apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No hay excepciones</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Deja intactas tus apps esenciales</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>¿Prefieres no limpiar una app concreta? &lt;a href=&apos;#&apos;&gt;Añadir app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Memoria liberada correctamente</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>%1 GB de RAM liberados.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>No se ha podido liberar la memoria</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>Inténtalo de nuevo o reinicia el PC.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Mejora el rendimiento del sistema liberando memoria innecesaria.&lt;br&gt;Útil tras un uso prolongado o con varias apps abiertas.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Necesita limpieza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usada</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB en total</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Supervisión de servidores</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Sigue la variación del ping de tu conexión en tiempo real.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Dirección IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Todas las métricas</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Supervisión desactivada</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>Mide tu conexión sin Morvane. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>¿Ver el seguimiento del ping de los servidores? &lt;a href=&quot;#&quot;&gt; Activar&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>No se puede iniciar el servidor local</translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation>Esperando a reCAPTCHA...</translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation>Completa el reCAPTCHA en tu navegador.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>¿No se ha abierto?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RedirectionRow</name>
    <message>
        <source>Redirection method</source>
        <translation>Método de redirección</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>Define cómo Morvane redirige y optimiza tus
datos de red.

Automático: Morvane elige el método más adecuado.

WFP: método actual compatible con todas las funciones.

NDIS: método heredado para sistemas que no
admiten WFP. Sin embargo, no admite las funciones Multi Internet
y Prioridad de tráfico.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (heredado)</translation>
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
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>¿Cuándo usarlo?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Selección automática de servidor</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Morvane selecciona dinámicamente las rutas más eficientes para tu conexión y la optimiza según la región del juego, a nivel global o continental.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad sin necesidad de saber dónde está el servidor del juego.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Selección manual de servidor</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Eliges el servidor Morvane más cercano al servidor del juego para optimizar tu conexión y, posiblemente, reducir la latencia.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad, o para forzar una región concreta eligiendo un servidor cercano.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Selección de servidor de la comunidad</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Morvane selecciona dinámicamente las rutas más eficientes para tu conexión y la optimiza según la región del servidor de la comunidad.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad al conectarte a un servidor de la comunidad.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Selecciona una ruta para %1</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Elige la región en la que vas a jugar y encontraremos nuestro servidor más cercano.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecciona uno de nuestros servidores cercano al servidor en el que vas a jugar.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecciona el servidor de la comunidad de la lista al que quieres conectarte.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Atención.&lt;/b&gt; Para garantizar la estabilidad y reducir la latencia en la selección manual, debes elegir el servidor Morvane más cercano al servidor del juego; si no, el servicio puede perder eficacia.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Solicitar un nuevo juego/app</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>Servidor privado</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>Introduce los datos</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Nombre oficial *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Introduce un nombre oficial válido</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Nombre del servidor privado *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Introduce un nombre de servidor válido</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Web del servidor privado *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Web oficial *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Introduce la URL completa, con http:// o https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Bloqueo regional</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> ¿No puedes acceder al juego por tu ubicación? Eso es un bloqueo regional.&lt;br&gt;Marca esta opción si el acceso está restringido por región.&lt;br&gt;Puedes añadir más información abajo (p. ej., solo Japón)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Información adicional (opcional)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Ayúdanos a identificar el juego/app</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>No lo tengo instalado en mi dispositivo</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Elige un proceso en ejecución (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Mantén el juego/app abierto para que aparezca en la lista.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Procesando solicitud</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Elige un proceso en ejecución para continuar.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Completa todos los campos obligatorios para continuar</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de la conexión</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation>Servidor Morvane</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Establecida</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Requisito</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Más información&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Compártelo en redes sociales.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>¡PRESUME!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>¿Buenos resultados?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>¡Lúcete!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>¿Problemas de conexión?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>¡Cuéntaselo a tus amigos!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>¿Partidas inestables?</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>¡Optimiza con Morvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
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
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Resultados anteriores del escáner</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Verificando la resolución DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Comprobando el tiempo de respuesta del servidor DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Midiendo la velocidad media de resolución DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Evaluando la ubicación del servidor...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Comprobando la latencia de los protocolos</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Midiendo el jitter para evaluar la transmisión de datos...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Comprobando la latencia media de cada protocolo...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Siguiendo las tasas de transmisión de paquetes...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Midiendo la pérdida de paquetes de la conexión...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Midiendo el rendimiento de la conexión</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Midiendo el bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Comprobando la latencia sin carga, en descarga y en subida...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analizando el rendimiento para navegar, llamadas y juegos...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Midiendo la velocidad de descarga...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verificando la velocidad de subida...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analizando el enrutamiento de datos</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Midiendo la latencia de cada ruta...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Siguiendo la pérdida de paquetes en cada salto...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Supervisando los datos enviados y recibidos...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Evaluando los tiempos de respuesta...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rutas con latencia alta...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Escáner completado</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Consulta ya tus resultados</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Obteniendo la lista de servidores...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Eligiendo el mejor servidor según el ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando el test de bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Iniciando el test de descarga...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Probando la velocidad de descarga...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Iniciando el test de subida...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Probando la velocidad de subida...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>¡Error del escáner!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>¿Qué quieres analizar?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Selecciona qué aspectos de tu conexión a internet quieres analizar. Desmarca lo que no necesites o déjalo todo seleccionado para un diagnóstico completo de la red.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Verificar la resolución DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Comprueba si tu servidor DNS actual funciona. Garantiza un acceso rápido y seguro a los servidores de juegos.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Resolución DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Cuando inicias un juego, tu dispositivo convierte al instante los nombres de dominio en direcciones IP y te conecta a los servidores del juego sin complicaciones.

Una resolución DNS rápida te mantiene en la partida sin retrasos.

Es clave para una experiencia fluida en la que cada segundo cuenta.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Medir el rendimiento de la conexión</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Comprueba la velocidad de tu conexión y evalúa los factores clave que influyen en su calidad para jugar rápido, sin lag y con fluidez.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidad de la conexión</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>La velocidad de la conexión mide lo rápido que viajan los datos desde tu dispositivo hasta los servidores del juego.

Más velocidad significa partidas más fluidas, con tus acciones registradas en tiempo real.

El rendimiento comprueba cómo gestiona tu conexión grandes volúmenes de datos en partidas intensas, para que vayas por delante.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Comprobar la latencia de los protocolos</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Evalúa la estabilidad y el rendimiento de la conexión en los protocolos UDP, TCP e ICMP midiendo la latencia, el jitter y la pérdida de paquetes.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Calidad de la conexión</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>La calidad de la conexión no es solo velocidad: también es fiabilidad y constancia.

Un ping bajo da respuestas más rápidas.

La comprobación de pérdida de paquetes garantiza que tus datos lleguen al servidor y evita desconexiones.

Las mediciones de jitter y bufferbloat garantizan que tu conexión siga estable y tus partidas fluidas y constantes.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Analizar el enrutamiento de datos</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Examina la ruta de tus datos en busca de cuellos de botella. Supervisa también la conexión entre los puntos de la red.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Enrutamiento de datos</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>El enrutamiento de datos traza el recorrido de tus datos hacia y desde los servidores del juego para que tu conexión sea fluida y sin lag.

Herramientas como MTR siguen ese recorrido y detectan cuellos de botella que puedan ralentizarte.

Al optimizar estas rutas, reducimos los retrasos y logramos partidas fluidas y con buena respuesta.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>¡Exportación completada!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado del escáner guardado como PNG.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>No se ha podido guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Aún no se ha ejecutado el escáner</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>Ejecuta el escáner para analizar tu conexión sin Morvane. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>¿Listo para empezar? &lt;a href=&quot;#&quot;&gt;Ejecutar escáner&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de la conexión</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escanea tu red para detectar posibles problemas y analizar el rendimiento.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Ejecutar escáner</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Autenticando tu acceso</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Espera o &lt;a href=&quot;%1&quot;&gt; continúa sin inicio de sesión automático &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>No se ha podido cambiar el idioma</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>Web oficial</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Optimizar servidor</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>No se ha podido añadir este servidor. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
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
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>REGIONES PERSONALIZADAS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIONES</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Buscar un servidor</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Buscar una región personalizada</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Buscar una región</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>¿No es lo que esperabas? &lt;a href=&quot;#&quot;&gt; Centro de ayuda &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation>Actualizar ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
</context>
<context>
    <name>SessionMetrics</name>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Jitter medio</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Heredado - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Función no disponible</translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation>Servidor Morvane</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Prioridad (predeterminado)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Aplicación (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Aplicación (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Descarga (mayor - menor)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Descarga (menor - mayor)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Subida (mayor - menor)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Subida (menor - mayor)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Impulso del PC</translation>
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
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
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
        <translation>Servidores de la comunidad</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation>Más nuevos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
</context>
<context>
    <name>SpeedCards</name>
    <message>
        <source>Web browsing</source>
        <translation>Navegación web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Llamadas de audio</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videoconferencias</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Juegos de baja latencia</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Descarga: &gt; 2 Mb/s | Subida: &gt; 100 Kb/s | Latencia: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 100 Kb/s | Subida: &gt; 100 Kb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 25 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 5 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 3 Mb/s | Latencia (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latencia &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latencia &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latencia &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latencia &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latencia &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latencia &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Muestra cómo rinde tu conexión en distintas actividades, incluso con un uso intenso de la red.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>En condiciones ideales</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>En condiciones de carga</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Muestra cuánto tardan los datos en ir entre tu dispositivo y el servidor. Cuanto menor sea la latencia, más rápido responde tu conexión.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Sin carga</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Con carga (descarga)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Con carga (subida)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Muestra cómo gestiona tu conexión el tráfico intenso. Aumentos de latencia menores indican más estabilidad.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>La velocidad a la que recibes datos de internet, como al descargar archivos o ver vídeos en streaming. Cuanto mayor sea, más rápido accedes al contenido online.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>La velocidad a la que envías datos a internet, como al subir archivos o emitir vídeo en directo. Cuanto mayor sea, más rápidas serán las subidas.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Datos usados:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping medio:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>No se ha podido obtener la configuración del test de velocidad</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Configuración del test de velocidad no válida</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>No se ha podido obtener ningún servidor de prueba</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Los servidores de prueba no han respondido</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>No se ha podido resolver la dirección del servidor de prueba</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>No se han transferido datos en el test de descarga</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Ha fallado la prueba previa de descarga</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>No se han transferido datos en el test de subida</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Ha fallado la prueba previa de subida</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>No se puede recibir la respuesta del inicio de sesión: el puerto %1 está en uso</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>Autenticación correcta. Puedes cerrar esta página y volver a la app de Morvane</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>No se ha podido abrir ningún navegador para iniciar sesión</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>Inicio de sesión cancelado: no se concedió el acceso. Puedes cerrar esta página y volver a la app de Morvane</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>Error al iniciar sesión (%1). Puedes cerrar esta página y volver a la app de Morvane</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>Mira cómo rinde &lt;font color=&apos;%1&apos;&gt; tu conexión &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;sin Morvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Avanza para &lt;font color=&apos;%1&apos;&gt;descubrir &lt;/font&gt; los problemas que &lt;font color=&apos;%1&apos;&gt;podemos ayudarte &lt;/font&gt; a identificar con nuestras &lt;font color=&apos;%1&apos;&gt;tres potentes herramientas &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;gratis.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>¿No sabes qué está &lt;font color=&apos;%1&apos;&gt;ralentizando&lt;/font&gt; tu &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>¿Perdido en &lt;font color=&apos;%1&apos;&gt;detalles técnicos &lt;/font&gt;intentando &lt;font color=&apos;%1&apos;&gt;entender tu conexión&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>¿Tu plan de &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;está a la altura de tus partidas &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>¿No sabes &lt;font color=&apos;%1&apos;&gt;qué afecta &lt;/font&gt; a tu conexión &lt;font color=&apos;%1&apos;&gt; en distintas actividades&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>¿Cansado de &lt;font color=&apos;%1&apos;&gt;entrar en servidores &lt;/font&gt; solo &lt;font color=&apos;%1&apos;&gt;para descubrir luego que el ping es alto &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>¿Probando &lt;font color=&apos;%1&apos;&gt;varios servidores &lt;/font&gt; solo para encontrar el &lt;font color=&apos;%1&apos;&gt;mejor ping &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>El archivo de ajustes está dañado. ¿Guardarlo como &quot;%1&quot; en la misma carpeta y empezar con los ajustes predeterminados?</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>No recomendado si...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>Reducir el input lag</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Reduce los pasos que retrasan la aparición de la imagen en pantalla y mejora la sensación general de fluidez y control.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Si notas algún efecto negativo, te recomendamos desactivarlo. Esta función está en Beta y puede comportarse de forma distinta según tu equipo.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Reducir el tiempo de respuesta del teclado</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Reduce el intervalo de repetición de teclas mediante los ajustes del sistema operativo.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Si notas algún efecto negativo, como que el juego actúe como si pulsaras la misma tecla dos veces, te recomendamos desactivarlo.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Desactivar contadores de rendimiento de Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desactiva la supervisión de Windows para liberar recursos de CPU y mejorar el rendimiento en los juegos.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Si te gusta ver estadísticas detalladas del sistema mientras juegas o ajustas a menudo el rendimiento del PC, quizá prefieras mantener la supervisión activada.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Rendimiento máximo para juegos</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Da prioridad al procesamiento del juego y minimiza el impacto de otros programas.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Si ya tienes una bestia de máquina que lo mueve todo en ultra, puede que ni notes la diferencia. Pero ¿quién ha dicho que quieras ahorrar energía?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Prioridad mínima para procesos en segundo plano</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Reduce la prioridad de los servicios en segundo plano y libera más recursos para el juego.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Si sueles usar programas pesados junto al juego (como grabar o hacer streaming), la prioridad mínima puede afectar al rendimiento de esas otras tareas.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Desactivar el ahorro de energía de red</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desactiva las funciones de ahorro de energía de red para mejorar la estabilidad de la conexión.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Si solo navegas por la web o ves streams, ahorrar algo de energía puede ser buena idea. Pero si tu misión es ganar, el modo de ahorro puede estorbar.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desactivar las grabaciones en segundo plano de Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desactiva las grabaciones y capturas automáticas para liberar recursos y mejorar los FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Si te gusta capturar automáticamente tus mejores jugadas y no quieres perderte ningún clip épico, quizá prefieras mantener esta función activada.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Mantener todos los núcleos activos</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantiene activos todos los núcleos de la CPU para garantizar el máximo rendimiento.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Si tu objetivo es ahorrar energía y juegas a algo poco exigente, puede que no necesites todos los núcleos activos todo el tiempo.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desactivar la marca de último acceso de NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desactiva el registro de archivos recientes para mejorar el rendimiento del disco.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Si usas el PC para trabajar con muchos archivos y necesitas el historial de acceso para organizarte o hacer copias de seguridad, es mejor mantenerlo activado.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Desactivar SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desactiva SuperFetch para liberar más RAM para el juego.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Si cambias a menudo entre varios programas y juegos, desactivar esta función puede hacer que carguen más despacio cuando no se usan.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Desactivar la indexación de archivos de Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desactiva la indexación de archivos de Windows y libera el disco para otras tareas.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Si usas a menudo la búsqueda rápida para encontrar archivos en el PC y dependes de ella para trabajar, quizá prefieras mantener la indexación activada.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modo de rendimiento máximo</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Activa el plan de energía Máximo rendimiento.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Si usas un portátil desenchufado o necesitas reducir el consumo, esta función puede aumentar mucho el consumo de energía y afectar a la batería.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>¿Desactivar &quot;Desactivar el ahorro de energía de red&quot;?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>¿Activar &quot;Desactivar el ahorro de energía de red&quot;?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Sí, desactivar</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Sí, activar</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Cambiar este ajuste reiniciará todas las conexiones de red.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Puede provocar inestabilidad o incluso desconectarte de partidas en curso. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Conflicto con el overlay</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>El &quot;overlay en el juego&quot; está activo. Activar esta función lo desactivará.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Atención: antes de activar Alto rendimiento</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Este modo aplica varios ajustes del sistema. Reiniciará tu red, desactivará el overlay en el juego y requerirá reiniciar el PC para terminar de aplicar todos los cambios.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Sí, activar Alto rendimiento</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Paquetes enviados</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Paquetes recibidos</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Mantener la sesión iniciada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Priority changed!</source>
        <translation>¡Prioridad cambiada!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Se han guardado tus preferencias.</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Prioridad sin cambios</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>No se han podido guardar tus preferencias.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>¡Modo inteligente activado!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>El tráfico se ajustará ahora dinámicamente según las condiciones de tu ancho de banda.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>¡Modo inteligente desactivado!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>El tráfico ya no se ajustará dinámicamente según las condiciones de tu ancho de banda.</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>Límites sin cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>¡Prioridades restablecidas!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Se han eliminado tus preferencias.</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Restablecer las prioridades predeterminadas</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Esto restablecerá las prioridades de todas las aplicaciones a la predeterminada (prioridad secundaria). Se eliminarán tus ajustes de &apos;mis prioridades&apos;.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>Limita la velocidad de las conexiones fuera de Morvane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Limita el tráfico dinámicamente según el uso de tu ancho de banda y solo se activa cuando el proxy va lento.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Restablecer prioridades</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Proceso de Windows</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>No recomendamos usar una sola ruta salvo que tengas un ancho de banda limitado. &lt;b&gt; Tu experiencia de juego puede verse afectada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>Idioma cambiado a </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
