<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Host or Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Israel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>For you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartCaption</name>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤ 50 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>51–100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>101–200 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 200 ms or no reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsServerRow</name>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportResultButton</name>
    <message>
        <source>Export result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaugeChart</name>
    <message>
        <source>%1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Morvane_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Morvane_Page</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <source>Actual ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingServerRow</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolicySelector</name>
    <message>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessRow</name>
    <message>
        <source>%1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtocolLatencyCards</name>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedirectionRow</name>
    <message>
        <source>Redirection method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WFP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionFilter</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerCardHeader</name>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerCardStats</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionMetrics</name>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedCards</name>
    <message>
        <source>Web browsing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Priority changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
