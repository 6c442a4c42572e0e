<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>过去一个月新增的应用</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>支持的应用总数</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本周连接总数</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>服务器数量</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>关于 Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允许列表已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已将 %1 个%2添加到允许列表。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>保持重要应用不受影响</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>正在运行的进程</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>添加到允许列表</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>选择 .exe 文件，或将其拖放到此处</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>浏览文件</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>从活动进程中选择</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>添加服务器</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP（默认）</translation>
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
        <translation>输入主机或服务器 IP</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>该主机已在监控中。</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>请尝试其他主机或 IP 地址。&lt;a href=&quot;#&quot;&gt;重试&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>优先使用本地路由</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>Morvane 将优先使用您所在地区的路由</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>优先使用 IPv6 路由</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>Morvane 将优先使用 IPv6 路由</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>从 Morvane CDN 下载</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定的游戏服务器</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 路由</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 路由</translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation>Plexaro® 路由</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>美国东部 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>弗吉尼亚北部 / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>美国东部 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>俄亥俄 / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>美国西部 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>加利福尼亚北部 / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>美国西部 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>俄勒冈 / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>中部 / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>加拿大西部</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>卡尔加里 / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>中部 / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud 东部</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>美国东部 / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud 西部</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>美国西部 / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>欧洲中部 1</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法兰克福 / eu-central-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>欧洲中部 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>苏黎世 / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>欧洲北部</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>斯德哥尔摩 / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>欧洲南部 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>米兰 / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>欧洲南部 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>西班牙 / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>欧洲西部 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>爱尔兰 / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>欧洲西部 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>伦敦 / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>欧洲西部 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>巴黎 / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>南美</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>开普敦 / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>特拉维夫 / il-central-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>中东中部</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>阿联酋 / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>中东南部</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>亚太东部 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>香港 / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>亚太东部 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>台北 / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>亚太东北 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>东京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>亚太东北 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>首尔 / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>亚太东北 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>大阪 / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>亚太南部 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟买 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>亚太南部 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>海得拉巴 / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>亚太东南 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>新加坡 / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>亚太东南 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>悉尼 / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>亚太东南 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>雅加达 / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>亚太东南 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>墨尔本 / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>亚太东南 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>马来西亚 / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>亚太东南 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>新西兰 / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>亚太东南 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>泰国 / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>启动任意应用，尽情畅玩</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>启动任意已优化的应用后，其数据将显示在这里</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>无法在浏览器中打开网址 </translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation> 。</translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation>从 WS 验证代理规则</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>更新包 %1 已被拒绝：其签名无效</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>应用路由</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>请先选择区域或服务器。</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>应用注册表错误</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>带宽测量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>好的，开始测试</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>准备测试您的连接</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>需要先进行测速，才能为您的网络应用流量优先级。</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>测试期间，您的网络可能会暂时不稳定。</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>为获得更准确的结果，请暂停下载，并避免使用网络中的其他设备。</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>此测试可帮助我们确定最佳带宽，以优化您的连接。</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>测试完成</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>正在测试您的连接...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>这是检测到的您的连接带宽。</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>请稍候，我们正在测量您连接的最大带宽。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>测试失败</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>主网络</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>基于 %1 的测速结果</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>于 %1 手动设置</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>带宽监控</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>运行测速</translation>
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
        <translation>为您推荐</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>此游戏不支持 %1 服务器选择。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>选择其他服务器</translation>
    </message>
</context>
<context>
    <name>ChartCaption</name>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>毫秒 | 秒</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 协议</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 协议</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>面向连接的协议，提供可靠的通信和丰富的功能。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>无连接的实时传输协议，通信更快但可靠性较差。</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒险</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街机</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃杀</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡牌</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>合作</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>格斗</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍杀</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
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
        <translation>竞速</translation>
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
        <translation>沙盒</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>射击</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>类魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>生存</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>塔防</translation>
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
        <translation>回合制</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>想让您的服务器出现在这里？</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>没有与您的搜索或筛选条件匹配的内容。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>探索其他选项。&lt;a href=&quot;#&quot;&gt;查看所有游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往连接</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>%1 连接详情</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation>Morvane 服务器</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>协议 / 端口</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>最近 Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高 Ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>已发送字节</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>已接收字节</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>总体状态</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>数据连接</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Ping 图表</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>路由详情</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>连接健康</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>连接健康状态</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. 稳定 – 连接良好，波动很小
2. 不稳定 – 波动明显，可能影响游戏
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不稳定</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>一切就绪，</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>尽情享受！</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>您已配置好第一个应用！</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>现在只需打开游戏，即可全面体验 Morvane。</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>添加其他游戏</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>立即体验</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路由已成功应用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定的连接。</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>Morvane 服务器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多网络未启用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一个接口有可用服务，多网络目前未启用。您需要 2 个以上的接口。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个连接来优化您的应用，防止会话中断。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>连接详情</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>未配置应用</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>添加应用以配置优化路由，提升稳定性并降低 Ping。</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>需要帮助？运行&lt;a href=&quot;#&quot;&gt; 快速设置 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>您想在哪里检测 Ping？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>选择要分析的游戏和服务器。取消勾选不需要的项，或保持全选以检测所有可用服务器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 个可用服务器区域</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更换游戏</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>服务器区域</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>服务器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>无法测量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误，请稍后重试。</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>服务器协议</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>实际 Ping</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>已应用 Windows 默认 DNS！</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>您的 DNS 设置已恢复为 Windows 默认值。</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>正在刷新 DNS 列表...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>正在测试所有 DNS 服务器并更新排名。</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>已应用最快的 DNS！</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>您的连接现在正在使用最快的可用 DNS 服务器。</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS 已应用！</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>您的连接现在正在使用所选的 DNS 服务器。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>无法应用该 DNS 服务器。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>≤ 50 ms</source>
        <translation>≤ 50 毫秒</translation>
    </message>
    <message>
        <source>51–100 ms</source>
        <translation>51–100 毫秒</translation>
    </message>
    <message>
        <source>101–200 ms</source>
        <translation>101–200 毫秒</translation>
    </message>
    <message>
        <source>&gt; 200 ms or no reply</source>
        <translation>&gt; 200 毫秒或无响应</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>无法完成 DNS 测试。</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>自动分析被中断。</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;重试&lt;/a&gt;或稍后再来。</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>DNS 优化器不支持仅 IPv6 网络</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>请连接或配置网络使用 IPv4 以启用此功能。</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重启代理</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 确定要清除这些例外吗？ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>确定要重置设置吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>了解网络分析器</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping 检测</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>这是什么？</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>网关：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到网关：%1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>检测到波动（%1 毫秒）</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>检测到丢包</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析超时</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主机 %1 查询失败：%2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>主机 %1 查询失败：未找到地址</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>游戏 Ping</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>工作原理</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>监控已开始</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>监控已停止</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>图表更新成功。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>图表更新失败，请重试</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>游戏路由图</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>刷新图表</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>预计 Ping（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>预计 Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>您与 %1 的连接已暂停 — 请选择其他服务器</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>服务器“%1”当前不可用。请更换服务器以保持连接优化。</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>连接规则已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我们更新了亚洲和大洋洲的网络区域。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>随着大洋洲区域的加入，现有规则可能需要更新。您当前有使用亚洲的连接规则，是否要更改？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>改为大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亚洲</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>流量整形器已禁用</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>我们检测到您的系统安装了“Dr.Web”软件。</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>它与流量整形器冲突，为避免连接问题，此功能已自动禁用。请卸载“Dr.Web”以继续使用流量整形器。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>检测到与 WinDivert 冲突！</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>您正在使用一款使用 &quot;WinDivert&quot; 驱动的软件，这可能会干扰您的所有连接。</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>请禁用 &quot;GoodbyeDPI&quot; 等其他软件，以便在 WFP 模式下继续使用 Morvane。您也可以切换到旧版 NDIS 模式，但部分 Morvane 功能将不可用。</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>切换到 NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>关闭 [%1] 的优化</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>此连接将被停止。如需再次优化，请重新打开开关。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>是，关闭</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>您的会话已过期</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>请重新登录</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，关闭</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>您的密码已过期</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>出于安全原因，您需要重置密码。</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>您将被断开连接，您的连接将被中断。</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>请使用新密码重新登录以继续使用。</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation>DNS 服务器排名</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>DNS 响应时间</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>高效的 DNS 能加快地址解析，带来更快、更稳定的连接。</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>重新测试</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>更新 DNS 分析</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>恢复 Windows 默认</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>平均响应</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 条目指向本地/Windows DNS，可能存在缓存，因此无法可靠测量其响应时间。</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>DnsServerRow</name>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>选择最快</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>DNS 服务器状态</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS 负责解析您访问的网站地址。您可以在这里查看 DNS 服务器的响应速度，判断它是否正常工作且速度良好。</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>平均响应</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>无法确定系统 DNS 服务器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>本地 DNS 服务器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析不可用，请检查您的 DNS 配置</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>正在测试 DNS 服务器</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>开始游戏</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>加载时出错</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>添加 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>未添加例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>添加应用以绕过速度限制，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>不限速下载？&lt;a href=&quot;#&quot;&gt; 添加应用 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>确定要清除所有例外吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>添加例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>选择不受速度限制的应用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>ExportResultButton</name>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>该应用</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何设置游戏。</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>这是一次路由配置模拟。完成教程后，请按照说明设置您的游戏。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>跳过教程</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation>重新开始教程</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>退出教程</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>如果现在退出，您的进度将不会保存。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>继续教程</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>是，退出教程</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>选择要优化的游戏或应用</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>使用搜索快速找到您要优化的应用。</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>为 %1 选择区域或服务器</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>点击这里打开服务器选择。</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>您可以在自动、手动或社区（如可用）之间进行选择。</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>路由类型选择</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>自动：</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> 为您的连接动态选择最佳路由。</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>手动：</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> 由您自行选择服务器。</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>社区：</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> 通过社区服务器进行连接。</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>可用的路由类型取决于所选应用。</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>如果某个选项不可用或未显示，说明该应用不支持此路由类型。</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>选择连接方式</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> 如有“所有区域”选项，请选择它以获得最佳效果，或选择您偏好的区域。</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> 先选择区域，再选择您偏好的 Morvane 服务器。</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> 从我们合作伙伴的社区服务器中选择一个进行优化并开始游戏。</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>为获得最佳效果，请选择您游戏的目标服务器中延迟最低的那个（不一定是离您家最近的）。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>重定向登录：</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> 开启后，Morvane 会通过我们的服务器发送您的登录。注意：并非所有游戏都提供此选项。</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>重新优化：</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> 这会刷新您的游戏路由，但连接可能会短暂中断。</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>高级设置：</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> 您可以在这里调整更多连接选项，例如优先使用本地路由。</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>仅当您熟悉网络设置，或无法连接到游戏大厅时，才使用这些功能。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>准备优化</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>现在点击“应用路由”来优化您的连接。</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>了解如何配置路由</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>分步开始</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>您尚未完成教程</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>继续教程</translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation>了解更多 </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>网络错误 %1：%2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>“%1”的下载大于 %2 字节</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>已拒绝将“%1”重定向到其他服务器（“%2”）</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>&quot;%1&quot; 的错误页面（HTTP %2）超过 %3 字节</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>探索并畅玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>在最好的社区服务器上畅玩，免费享受 Morvane 优化，让私人游戏获得更好的网络性能。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation>无法切换状态</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>无法重启计算机</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>节能以太网 (EEE) 可在数据活动较少时降低功耗，但会影响性能。若要立即禁用 EEE，必须重启网络适配器，互联网连接也会中断。</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>立即禁用 EEE 并重启网络适配器？</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>选择区域或服务器</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>无法应用路由。</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>请选择其他区域或服务器后重试。</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路由已成功应用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定的连接。</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>设置已成功重置。</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>叠加层已启用！</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>打开游戏即可查看数据。</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>启用游戏内叠加层</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>要启用此功能，我们需要为您更改一些设置。</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>这可能包括：&lt;br&gt; • 在&lt;i&gt;常规设置&lt;/i&gt;中开启“硬件数据监控”；和/或&lt;br&gt; • 在&lt;i&gt;系统调整&lt;/i&gt;中关闭“关闭 Windows 性能计数器”设置。&lt;br&gt;&lt;br&gt; 否则叠加层将无法工作。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重置应用设置</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>这将重置此应用的路由设置，清除所有已应用的路由和高级配置。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>是否继续？ </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>路由优化成功。</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>无法优化路由。</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>请稍后再试。</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>所选服务器似乎正在休息。</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>换一个以保持流畅游戏。&lt;a href=&quot;#&quot;&gt; 更换服务器 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>尚无游戏路由</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>选择路由以提升游戏体验，图表将显示在这里。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指导？&lt;a href=&quot;#&quot;&gt; 教程 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation>1 天以上</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 路由</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 路由</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>选择其他服务器</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>重定向登录</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新优化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>这些选项可以稍后再看。点击下一步继续。</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新优化所有路由</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>确定要重新优化所有路由吗？此操作可能需要几秒钟。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新优化</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>路由已成功禁用。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>请选择离游戏服务器最近的大洲或区域，以获得最佳性能。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>显示连接和硬件性能数据</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>启用游戏叠加层，在游戏时直接在屏幕上显示实时 Ping 和硬件性能数据。无需离开游戏即可掌握连接速度和系统使用情况。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>禁用优化设置，可能导致断线。</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>服务器不可用</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>申请游戏</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>没找到想要的？&lt;a href=&quot;#&quot;&gt; 申请游戏 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>禁用 %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 个结果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜索游戏</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到“%1”。该游戏目前可能无法进行 Ping 测量。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>无法测量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误，请稍后重试。</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>所有程序</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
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
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>重启后，NDIS 驱动将被启用。</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>设置已重置！</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>所有设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>无法安装 NDIS 驱动。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>正在重置...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>Windows 网络设置重置完成后，我们会通知您。</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>安装成功！</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>您需要重启电脑才能使用 NDIS 驱动。</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>重置 Windows 网络设置</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>您的网络连接将暂时重启以应用这些更改。 </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>将所有设置恢复为默认</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>确定要将所有设置恢复为默认吗？</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>重启后，Windows 网络设置的重置将完全生效。</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>无法重置 Windows 网络设置。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>应用行为</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Windows 启动时运行</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>Morvane 会在您启动电脑时
自动运行。</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>关闭窗口后，Morvane 将继续
在后台运行。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>连接开始时接收提醒</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>Morvane 连接开始时通知我。</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>接收服务器不可用提醒</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>服务器宕机时通知我。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬件数据监控</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>在主页显示电脑性能
（CPU、GPU、内存）。</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS 当前未安装</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS 是旧版驱动，不支持部分功能。
我们推荐使用我们的新一代驱动 WFP。
仅当 WFP 出现问题时才安装 NDIS。</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>是否继续安装 NDIS？</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>正在安装 NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>安装 NDIS</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>无法修改开机启动</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>测试版 - WFP 驱动不可用</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>旧版 - NDIS 驱动不可用</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>无法更改数据包重定向方式</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>最大 (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>最小 (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>窗口大小已更改</translation>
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
        <translation>占用</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要帮助？请通过以下渠道获取支持。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>在线聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社区</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>断线了？</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>用其他设备扫描以获取帮助。</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>查找常见问题的答案，了解如何充分利用 Morvane。</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>在线聊天</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>从我们专业的客服团队获得所需帮助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我们的 Discord 服务器，获得游戏社区的实时支持和帮助。</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>过往 Ping 结果</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>上次结果 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬件信息</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往常规设置</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>最新添加的应用</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>应用重启所有连接的快捷键</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>确定要创建一个快速重启所有 Morvane 连接的快捷键吗？</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>是，应用</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>快捷键已应用！</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>已创建重启所有 Morvane 连接的快捷键。</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>重启所有连接的快捷键</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>按下快捷键后，连接将
快速重启。</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>选择按键</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>您收到了一个 </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有物品！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>与您一起征战游戏！</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>打开看看</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>要手动设置吗？</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>数据不准确？</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>测试失败。您可以手动设置下载和上传速度以继续。</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>您可以手动设置连接的下载和上传带宽。</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>下载 (Mbps)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>1 到 1,000,000 之间的整数</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>上传 (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>请勿输入高于实际带宽的数值，否则可能会影响优先级设置的效果。</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>流量整形器与“Dr.Web”软件不兼容。</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>要使用此功能，您需要从电脑中卸载 Dr.Web。&lt;br&gt; 卸载后，请重启电脑以使用流量整形器。</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>NDIS 模式下不支持流量整形器</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>请在常规设置的&lt;a href=&quot;settings&quot;&gt;数据包重定向方式&lt;/a&gt;中切换到 WFP 模式以使用流量整形器。</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>点击开启流量整形器</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>减少拥塞，提升稳定性。</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>多网络目前未启用， </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>您需要选择至少两个有可用服务的网络接口。</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>您的连接已按所选顺序设置优先级。多网络已启用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>设置网络优先级失败！</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>请检查您的配置后重试。</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>设置网络优先级顺序</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>为每个网络选择优先级。</translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>历史结果</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>用户位置</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>上次会话数据</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>评价连接</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>暂无连接</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在这里查看上次会话的数据并评价其质量。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>准备好优化了吗？&lt;a href=&quot;#&quot;&gt; 添加连接 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>限制为 %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>正在连接您的 %1 账户...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>请在浏览器中继续登录。</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>没有打开？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>正在分析路由</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>所有区域</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南极洲</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AI 驱动的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>游戏优化</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>每局都更低延迟</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>智能路由</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>稳定连接</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>支持的游戏</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>中继节点</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>平均延迟波动</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>正在加载应用</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在加载配置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Recaptcha 验证失败。</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Recaptcha 验证后登录失败。</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>无法获取硬件信息。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>无法保护已保存的凭据：%1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>无法读取已保存的密码：%1</translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>或使用以下方式继续</translation>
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
        <translation>还没有账户？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>输入邮箱</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>请输入有效的邮箱</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登录</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>此邮箱已与 Discord 关联。</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>请使用您的 Discord 账户登录以继续。</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>此邮箱已与 Google 关联。</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>请使用您的 Google 账户登录以继续。</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>此邮箱已与 Apple 关联。</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>请使用您的邮箱和密码登录以继续。</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>此登录方式出现问题。</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>请使用您的邮箱和密码重试。</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>邮箱或密码不匹配。</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>邮箱未获批准。</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>请在 %1 登录以激活您的账户。</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>需要确认邮箱。</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>请确认您的邮箱。</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>不允许访问。</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>您无法参加此次封闭测试。</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>认证服务器已更改。</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>请重新输入邮箱和密码。</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>需要进行安全验证。</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>请完成安全验证以继续。</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>您的账户需要完成一项验证，</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>点击这里</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>安全验证失败。</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Recaptcha 令牌无效。请</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>Recaptcha 令牌已过期。请</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>您的密码已过期。</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>为了更好地保护账户，我们建议您 </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>立即重置</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>请稍后重试。如果问题仍然存在，请联系我们的支持中心 </translation>
    </message>
    <message>
        <source>here</source>
        <translation>这里</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;您的 %1 登录需要确认！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>前往 Morvane 门户</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在检查更新... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>服务器已移除</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>已记录日志</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>时间戳 | 事件</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>您有一条新消息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 条新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>恢复窗口</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>欢迎使用 Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>60 秒内获得最低 Ping，零丢包。</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>选择您的游戏，其余交给我们。</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己探索</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>设置尚未保存。确定要离开吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，我要离开</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>您的 </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> 体验</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>已优化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我们的&lt;b&gt;AI 优化技术&lt;/b&gt;确保连接稳定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>是时候让您的</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>连接迈向</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>新高度！</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;超过 2000 款游戏&lt;/b&gt;供您&lt;br&gt;在线畅玩，享受&lt;b&gt;高品质&lt;/b&gt;与&lt;br&gt;高&lt;b&gt;速&lt;/b&gt;连接。</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>您为什么选择我们来提升&lt;br&gt;您的游戏&lt;b&gt;体验？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>帧数低，游戏卡顿</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>无法优化服务器路由</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系统拖慢性能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping 高，响应慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>难以选出延迟最低的服务器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>连接不稳定或波动</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>欢迎使用 Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>60 秒内获得最低 Ping，零丢包。</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>选择您的游戏，其余交给我们。</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己探索</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>稍后再看</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation>无法应用路由，请重试。</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路由已成功应用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定的连接。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>应用路由</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>Morvane 代理当前已禁用</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>要优化此连接，必须启用 Morvane 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>启用并应用路由</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>更换服务器</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>服务器暂时不可用</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>请选择其他服务器以保持连接。</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>您可以复制下方的错误信息并联系我们的客服团队</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>错误信息：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>我们的支持渠道</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，关闭</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>正在运行：%1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>代理错误</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>没有可用的数据包重定向方式</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在启动代理</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在更改数据包重定向</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>为 %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>Morvane 驱动未安装或加载失败。请重启电脑并重新安装 Morvane，如果错误仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>检测到错误的驱动版本。请重新安装 Morvane，如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未运行</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>似乎有防火墙阻止了 Morvane 驱动。将尝试更改数据包重定向方式以解决问题。</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>防火墙阻止了 Morvane。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>请禁用防火墙或将 Morvane 添加到例外。如果错误仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>关闭 Morvane 优化</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>所有活动连接都将停止。在重新打开开关之前，您将无法优化任何应用。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>是，关闭？</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>正在关闭 Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>您的会话已结束，请重新登录</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>密码已过期</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>应用注册表错误</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 未优化</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>没有可到达其服务器的路由。Morvane 正在重新测量路由。</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>无法保存某项设置</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>磁盘可能已满。Morvane 会继续尝试，一旦有空间便会保存。</translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>Morvane_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
</context>
<context>
    <name>Morvane_Page</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>没有到测试服务器的路由</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 统计</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>显示您的连接到达服务器所经过的各个节点，帮助您检查沿途是否有减速或数据丢失。</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>延迟（也称为 Ping）是数据从您的设备传到服务器再返回所需的时间。延迟越低，响应越快。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>您的连接已按所选顺序设置优先级。多网络已启用。</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>网络已刷新</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>已列出所有可用于多网络的网络。</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>网络优先级已更改</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>您的网络将短暂断开以使更改生效。</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>如果您选择暂不应用，设置将在您下次重启电脑时生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重启连接</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在您的系统上被阻止</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane 无法访问运行它所需的系统资源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因吗？&lt;a href=&apos;#&apos;&gt;查看可能的解决方案&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>您系统上的某些内容阻止了 Morvane 运行它。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>安装时缺少管理员权限</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>驱动安装有误，需要重新安装</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>驱动不受支持</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>您可以尝试：</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>以管理员身份运行 Morvane 后重试</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>重启电脑后重试</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>卸载并全新安装 Morvane</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>如果错误仍然存在，请</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>联系我们的客服</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同时使用多个连接来优化您的应用，防止会话中断。</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>刷新网络</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用网络。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>我的数据</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>我的推广链接</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane 开</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane 关</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>没有找到您要找的？</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>申请应用</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>多网络未启用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一个接口有可用服务，多网络目前未启用。您需要 2 个以上的接口。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个连接来优化您的应用，防止会话中断。</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>（路由：</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>无法使用 %1 发现网络，因为您的网络运营商限制了请求数量。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>将方式更改为 %1 并重试？</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 网络设置</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>将系统网络设置
恢复为默认值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重置网络设置</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>保持关注</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>查看所有文章</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>去看看！</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation>未检测到网络连接。</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>请检查您的连接或联系您的网络运营商。如果网络正常，请联系我们的客服团队。</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>多网络需要注意 — 未启用状态。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>%1 接口已断开；仅剩 %2 个活动接口。&lt;br&gt;&lt;br&gt;打开多网络进行检查。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>%1 接口已断开；仅剩 %2 个活动接口。 </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;打开多网络&lt;/a&gt;进行检查。</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>游戏已申请！</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>我们会尽快查看您的申请。</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>已达申请上限</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>您已达到上限，请在 24 小时后重试。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>无法发送申请。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>重启电脑以应用更改。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>部分系统调整需要重启才能生效。</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>无法使用所有可用方式发现网络</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>Morvane 可能无法正常工作，请联系客服。</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>您有一条新消息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 条新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>糟糕！您已离线</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>网络恢复后，我们会自动重新连接。</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>优化选项</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>实时优化</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>实时监控您的网络，检测到更佳路径时
自动切换路由。</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智能优化</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>忽略性能潜力较低的路由，只关注
真正能改善连接的路由。
让优化更快、更高效。</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>使用双路由</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>您的连接会在途中额外经过一个中继，
让您更快到达目的地并降低 Ping，
但这一额外跳数可能会增加
丢包的几率。</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>双路由已启用！</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>双路由已禁用！</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>配置已成功启用。</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>配置已成功禁用。</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>优化精度级别</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>更高精度的优化会检查更多路径以锁定
最佳路由，但可能需要更长时间。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>优化精度级别已设为 %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>配置已成功更改。</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>路由分析协议</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>路由分析的 IP 版本</translation>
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
        <translation>准备好优化了吗？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>添加游戏或应用，确保最佳连接路由。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>%1 毫秒</translation>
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
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>电脑加速</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>系统调整</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>DNS 优化器</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>系统性能增强</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>实际 Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation>延迟（毫秒）</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <source>Actual ping</source>
        <translation>实际 Ping</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多网络未启用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一个接口有可用服务，多网络目前未启用。您需要 2 个以上的接口。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个连接来优化您的应用，防止会话中断。</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>区域 Ping 测试失败</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在检测所选游戏区域的 Ping</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>区域 Ping 测试完成</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看区域 Ping 结果。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重试 Ping 测试</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>检测游戏的 Ping</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>根据您选择的区域查看多个游戏服务器的 Ping。</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>选择要检测 Ping 的游戏</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未检测 Ping</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>在不使用 Morvane 的情况下检测游戏延迟，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想测试性能？&lt;a href=&quot;#&quot;&gt;选择要检测 Ping 的游戏&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看历史</translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation>上次结果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳服务器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差服务器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>服务器区域 (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>服务器区域 (Z-A)</translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高 Ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
</context>
<context>
    <name>PingServerRow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>该区域的服务器通信不可用</translation>
    </message>
</context>
<context>
    <name>PolicySelector</name>
    <message>
        <source>Primary</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>次要</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>评价您的连接</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>帮助我们了解您的选择！告诉我们原因，您的反馈很重要！</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>删除评论</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>添加评论</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation>NDIS 模式下不支持多网络</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在识别连接</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>点击开启多网络</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需几秒钟... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同时使用多个连接，适合拥有多个网络运营商的用户。</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>请在常规设置的&lt;a href=&quot;settings&quot;&gt;数据包重定向方式&lt;/a&gt;中切换到 WFP 模式以使用多网络。</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>最大 (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>最小 (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>窗口大小已更改</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>正在运行的进程</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>我的优先级</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>我的优先级（%1 已阻止 %2）</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>尚无更改过优先级的应用</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>更改应用的优先级后，该设置将一直保留，直到应用被移除或恢复为默认。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>找不到与您的搜索匹配的进程。</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>请尝试调整搜索，或检查该进程是否正在运行。</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>由 Morvane 优化的应用将显示在这里</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>其他应用</translation>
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
        <translation>已优化</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未活动</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多详情</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> 确定要退出登录吗？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>UDP（用户数据报协议）</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP 是一种快速发送数据的协议，不检查每个数据片段是否正确到达。它非常适合需要速度且能容忍少量丢失的活动，例如在线游戏和直播。</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP（传输控制协议）</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP 确保所有数据安全且按正确顺序到达。它比 UDP 更可靠但稍慢，非常适合浏览网页或下载文件等活动。</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP（互联网控制消息协议）</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP 是用于检查网络状态的协议，例如您用“ping”测试连接时。它不像 UDP 和 TCP 那样用于传输数据，而是帮助诊断网络问题。</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>数据包</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>发送和接收的数据包数量。</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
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
        <translation>重置您的密码</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>您收到的是临时密码，请立即重置。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>您的密码必须包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一个数字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一个符号</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一个小写字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一个大写字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;糟糕，出错了！&lt;/b&gt;请重试，如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>确认并登录</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>验证代理规则文件</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>所有区域</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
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
        <translation>已使用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>您系统上的某些内容阻止了 Morvane 运行它。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>缺少管理员权限</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>杀毒软件、防火墙或其他安全软件阻止了访问</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>您可以尝试：</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>以管理员身份运行 Morvane</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>重启电脑</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>检查您的杀毒软件和防火墙设置</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允许列表已更新！</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在您的系统上被阻止</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane 无法访问运行它所需的系统资源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因吗？&lt;a href=&apos;#&apos;&gt;查看可能的解决方案&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>允许列表</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不清理这些应用</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>未添加例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>保持重要应用不受影响</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某个应用？&lt;a href=&apos;#&apos;&gt;添加应用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>内存清理成功</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>已释放 %1 GB 内存。</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>无法清理内存</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>请重试，或重启电脑。</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的内存以提升系统性能。&lt;br&gt;适用于长时间使用或多个应用同时运行时。</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>需要清理</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>共 %1 GB</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>服务器监控</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>实时跟踪您连接的 Ping 变化。</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 地址 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>所有指标</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>监控已禁用</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>在不使用 Morvane 的情况下测量您的连接，数据将显示在这里。</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>查看服务器 Ping 跟踪？&lt;a href=&quot;#&quot;&gt; 启用&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>无法启动本地服务器</translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation>正在等待 reCAPTCHA...</translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation>请在浏览器中完成 reCAPTCHA。</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>没有打开？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RedirectionRow</name>
    <message>
        <source>Redirection method</source>
        <translation>重定向方式</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>定义 Morvane 如何重定向并优化您的
网络数据。

自动：Morvane 选择最合适的方式。

WFP：当前方式，兼容所有功能。

NDIS：旧版方式，兼容不支持 WFP 的
系统。但它不支持多网络
和流量优先级功能。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS（旧版）</translation>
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
        <translation>筛选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>全球</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>何时使用？</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自动选择服务器</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Morvane 会根据游戏区域（全球或按大洲）动态选择最高效的路由来优化您的连接。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>无需知道游戏服务器位置，即可降低延迟并提升稳定性。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手动选择服务器</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>您自行选择离游戏服务器最近的 Morvane 服务器来优化连接，有望降低延迟。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>用于降低延迟并提升稳定性，或通过选择附近的服务器来强制使用特定区域。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>社区服务器选择</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Morvane 会根据社区服务器所在区域动态选择最高效的路由来优化您的连接。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>连接社区服务器时降低延迟并提升稳定性。</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>为 %1 选择路由</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>选择您要游玩的区域，我们会为您找到最近的服务器。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>选择一台离您要游玩的服务器较近的我方服务器。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>从列出的社区服务器中选择您要连接的一个。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意。&lt;/b&gt;手动选择时，为保证稳定并降低延迟，您必须选择离游戏服务器最近的 Morvane 服务器，否则服务效果可能会下降。</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>申请新游戏/应用</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>官方</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>私服</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>填写信息</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>官方名称 *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>请输入有效的官方名称</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>私服名称 *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>请输入有效的服务器名称</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>私服网站 *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>官方网站 *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>请输入完整网址，包括 http:// 或 https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>地区限制</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> 因所在地区而无法访问游戏？这就是地区限制。&lt;br&gt;如果访问受地区限制，请勾选此项。&lt;br&gt;您可以在下方补充更多信息（例如：仅限日本）</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>输入补充信息（可选）</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>帮助我们识别游戏/应用</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>我的设备上没有安装</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>选择正在运行的进程 (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>请保持游戏/应用处于打开状态，以便它出现在选择列表中。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>正在处理申请</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>选择一个正在运行的进程以继续。</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>请填写所有必填字段以继续</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation>Morvane 服务器</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高 Ping</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>最近 Ping</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>要求</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;了解更多&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>分享到社交媒体。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>秀出来！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>数据很棒？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>炫一下！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>连接有问题？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>告诉你的朋友！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>游戏不稳定？</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>用 Morvane 优化！</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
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
        <translation>协议</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>过往扫描结果</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>正在验证 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在检查 DNS 服务器响应时间...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在测量平均 DNS 解析速度...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在评估服务器位置...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在检查协议延迟</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在测量抖动以评估数据传输...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在检查各协议的平均延迟...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在跟踪数据包传输率...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在测量丢包以检测连接...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在测量连接性能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在测量缓冲膨胀 ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在检查空载、下载和上传时的延迟...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析浏览、通话和游戏的性能...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在测量数据传输的下载速度...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在验证上传速度...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析数据路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在测量每条路由的延迟...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在跟踪每一跳的丢包...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在监控发送和接收的数据...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在评估响应时间...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在识别高延迟的路由...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看您的结果</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在获取配置...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在获取服务器列表...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在根据 Ping 选择最佳服务器...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在开始缓冲膨胀测试...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在开始下载测试...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在测试下载速度...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在开始上传测试...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在测试上传速度...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>扫描失败！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>您想分析什么？</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>选择要分析的网络连接项目。取消勾选不需要的项，或保持全选以进行完整的网络诊断。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>验证 DNS 解析</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>检查您当前的 DNS 服务器是否正常工作，确保快速、安全地访问游戏服务器。</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>启动游戏时，您的设备会立即将域名转换为 IP 地址，让您无缝连接到游戏服务器。

快速的 DNS 解析让您无延迟地留在游戏中。

在分秒必争的游戏中，这对流畅体验至关重要。</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>测量连接性能</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>检查您的连接速度，评估影响其质量的关键因素，确保游戏快速、无延迟且流畅。</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>连接速度</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>连接速度衡量数据从您的设备传到游戏服务器的快慢。

速度越快，游戏越流畅，您的操作也能实时响应。

吞吐量检查您的连接在激烈对局中处理大量数据的能力，让您保持领先。</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>检查协议延迟</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>通过测量延迟、抖动和丢包，评估 UDP、TCP 和 ICMP 协议下的连接稳定性和性能。</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>连接质量</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>连接质量不只关乎速度，还关乎可靠性和一致性。

低 Ping 带来更快的响应。

丢包检查确保您的数据到达服务器，防止断线。

抖动和缓冲膨胀测量确保您的连接保持稳定，让游戏流畅平稳。</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>分析数据路由</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>检查数据路径中的瓶颈，并监控各网络节点之间的连接。</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>数据路由</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>数据路由描绘了数据往返游戏服务器的路径，让您的连接保持流畅、无延迟。

MTR 等工具会跟踪这条路径，发现可能拖慢速度的瓶颈。

通过优化这些路由，我们减少延迟，确保游戏流畅、响应灵敏。</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>扫描结果已保存为 PNG。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未运行扫描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>运行扫描，在不使用 Morvane 的情况下分析您的连接，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>准备好开始了吗？&lt;a href=&quot;#&quot;&gt;运行扫描&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>扫描您的网络，找出潜在问题并分析性能。</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看历史</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>运行扫描</translation>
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
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>第%1</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在验证您的访问权限</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>请稍候或&lt;a href=&quot;%1&quot;&gt; 不使用自动登录继续 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>无法更改语言</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>官方网站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>优化服务器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>无法添加此服务器。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>波动</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次数</translation>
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
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>自定义区域</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜索服务器</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>搜索自定义区域</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜索区域</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不是您想要的？&lt;a href=&quot;#&quot;&gt; 帮助中心 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation>更新 Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
    </message>
</context>
<context>
    <name>SessionMetrics</name>
    <message>
        <source>Lower ping</source>
        <translation>最低 Ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均 Ping</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>平均抖动</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>旧版 - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>测试版 - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>选择按键</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>您需要重启电脑</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>功能不可用</translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation>Morvane 服务器</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>优先级（默认）</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>应用（A-Z）</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>应用（Z-A）</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>下载（高 - 低）</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>下载（低 - 高）</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>上传（高 - 低）</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>上传（低 - 高）</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析器</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>电脑加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形器</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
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
        <translation>网页浏览</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 视频流</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延迟游戏</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>指标：</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下载：&gt; 2 Mb/s | 上传：&gt; 100 Kb/s | 延迟：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 100 Kb/s | 上传：&gt; 100 Kb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 视频流</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 25 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 5 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 3 Mb/s | 延迟（第 95 百分位）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延迟增加 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延迟增加 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延迟增加 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延迟增加 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延迟增加 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延迟增加 &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>显示您的连接在各种活动中的表现，即使在网络繁忙时也是如此。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想条件下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>负载条件下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>显示数据在您的设备与服务器之间往返所需的时间。延迟越低，连接响应越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>空载</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>负载下（下载）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>负载下（上传）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>缓冲膨胀</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>显示您的连接如何应对大流量。延迟增加越少，稳定性越好。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>您从互联网接收数据的速度，例如下载文件或观看视频时。速度越快，访问在线内容越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>您向互联网发送数据的速度，例如上传文件或直播视频时。上传速度越快，上传越快。</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>已用数据：</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>平均 Ping：</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>抖动：</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>无法获取测速配置</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>测速配置无效</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>无法获取测试服务器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>测试服务器无响应</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>无法解析测试服务器地址</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下载测试期间没有传输数据</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下载预测试失败</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上传测试期间没有传输数据</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上传预测试失败</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>无法接收登录应答：端口 %1 已被占用</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>认证成功。您可以关闭此页面并返回 Morvane 应用</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>无法打开网页浏览器进行登录</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>登录已取消：未授予访问权限。你可以关闭此页面并返回 Morvane 应用</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>登录失败（%1）。你可以关闭此页面并返回 Morvane 应用</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>看看&lt;font color=&apos;%1&apos;&gt;您的连接&lt;/font&gt;在&lt;font color=&apos;%1&apos;&gt;没有 Morvane 时&lt;/font&gt;的表现。</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>继续前进，&lt;font color=&apos;%1&apos;&gt;发现&lt;/font&gt;那些&lt;font color=&apos;%1&apos;&gt;我们可以帮您&lt;/font&gt;用&lt;font color=&apos;%1&apos;&gt;三款强大工具&lt;/font&gt;&lt;font color=&apos;%1&apos;&gt;免费&lt;/font&gt;找出的问题。</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>不确定是什么在&lt;font color=&apos;%1&apos;&gt;拖慢&lt;/font&gt;您的&lt;font color=&apos;%1&apos;&gt;网络？&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>想&lt;font color=&apos;%1&apos;&gt;了解您的连接&lt;/font&gt;，却迷失在&lt;font color=&apos;%1&apos;&gt;技术细节&lt;/font&gt;中？</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>您的&lt;font color=&apos;%1&apos;&gt;网络&lt;/font&gt;套餐&lt;font color=&apos;%1&apos;&gt;跟得上您的游戏&lt;/font&gt;吗？</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>不确定&lt;font color=&apos;%1&apos;&gt;在不同活动中&lt;/font&gt;，&lt;font color=&apos;%1&apos;&gt;是什么影响&lt;/font&gt;您的连接？</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>厌倦了&lt;font color=&apos;%1&apos;&gt;加入服务器&lt;/font&gt;后&lt;font color=&apos;%1&apos;&gt;才发现 Ping 很高&lt;/font&gt;？</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>为了找到&lt;font color=&apos;%1&apos;&gt;最佳 Ping&lt;/font&gt;而&lt;font color=&apos;%1&apos;&gt;尝试多个服务器&lt;/font&gt;？</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已优化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>设置文件已损坏。是否将其保留为同一文件夹中的“%1”，并以默认设置启动？</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>您需要重启电脑</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>不建议使用的情况...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>减少输入延迟</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>减少导致画面延迟显示的环节，提升整体流畅感和操控感。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>如果发现任何负面影响，建议将其关闭。此功能处于测试阶段，效果可能因您的配置而异。</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>缩短键盘输入时间</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>通过操作系统设置缩短按键重复间隔。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>如果发现任何负面影响，例如游戏像是您按了两次同一个键，建议将其关闭。</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>关闭 Windows 性能计数器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>禁用 Windows 监控以释放 CPU 资源，提升游戏性能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果您喜欢在游戏时查看详细的系统性能统计，或经常调整电脑性能，可能更适合保持监控开启。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>游戏最高性能</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>优先处理游戏，尽量减少其他程序的影响。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果您的电脑已经是能全程最高画质运行的猛兽，可能感觉不到差别。但谁说您想省电呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>后台进程最低优先级</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低后台服务的优先级，为游戏释放更多资源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果您经常在游戏时同时运行大型程序（如录制或直播），启用最低优先级可能会影响这些任务的性能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>关闭网络节能</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>禁用网络节能功能，提升连接稳定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果您只是浏览网页或看直播，节省一点电量也许不错。但如果您的任务是赢，节能模式可能会碍事。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>关闭 Game Bar 后台录制</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>禁用自动录制和截图，释放资源并提升 FPS。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果您喜欢自动捕捉精彩操作，不想错过任何史诗片段，可能更适合保持此功能开启。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心活跃</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>保持所有 CPU 核心活跃，确保最高性能。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果您的目标是省电，且玩的是要求不高的游戏，可能不需要所有核心一直保持活跃。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>关闭 NTFS 上次访问时间戳</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>禁用最近文件记录，提升磁盘性能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果您用电脑处理大量文件，需要访问记录来整理或备份，最好保持开启。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>关闭 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>禁用 SuperFetch，为游戏释放更多内存。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果您经常在多个程序和游戏之间快速切换，禁用此功能可能会使它们在未使用时加载更慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>关闭 Windows 文件索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>禁用 Windows 文件索引，为其他活动释放磁盘。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果您经常使用快速搜索查找电脑上的文件，并依赖它工作，可能更适合保持索引开启。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>卓越性能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>启用卓越性能电源计划。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果您在未接电源的笔记本电脑上使用，或需要降低能耗，此功能可能会显著增加耗电，影响电池续航。</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>禁用“关闭网络节能”？</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>启用“关闭网络节能”？</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>是，禁用</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>是，启用</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>更改此设置将重启所有网络连接。</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>这可能导致不稳定，甚至使您从正在进行的对局中断开。是否继续？</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>叠加层冲突</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>“游戏内叠加层”当前已启用。启用此功能将关闭它。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>注意 — 启用高性能之前</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>此模式会应用多项系统调整。它将重启您的网络、禁用游戏内叠加层，并需要重启电脑才能完成所有更改。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>是，启用高性能</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>检测到</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>已发送数据包</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>已接收数据包</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>保持登录。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Priority changed!</source>
        <translation>优先级已更改！</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>您的偏好已保存。</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>优先级未更改</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>无法保存您的偏好。</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>流量整形器</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>智能模式已启用！</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量将根据您的带宽状况动态调整。</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>智能模式已禁用！</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量将不再根据您的带宽状况动态调整。</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>限制未更改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>优先级已恢复为默认！</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>您的偏好已被移除。</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>将优先级重置为默认</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>这会将所有应用的优先级重置为默认（次要优先级）。您在&apos;我的优先级&apos;中的设置将被删除。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>限制 Morvane 以外连接的速度</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>根据您的带宽使用情况动态限制流量，仅在代理变慢时启用。</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>重置优先级</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Windows 进程</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非带宽有限，否则我们不建议只使用一条路由。&lt;b&gt; 您的游戏体验可能会受影响 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>语言已更改为 </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
