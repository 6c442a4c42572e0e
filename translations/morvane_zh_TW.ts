<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>過去一個月新增的應用程式</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>支援的應用程式總數</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本週連線總數</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>伺服器數量</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>關於 Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允許清單已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已將 %1 個%2新增至允許清單。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>保持重要應用程式不受影響</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>正在執行的處理程序</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>瀏覽檔案</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>新增至允許清單</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>選擇 .exe 檔案，或將其拖放到這裡</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>瀏覽檔案</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>從使用中的處理程序中選擇</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>新增伺服器</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP（預設）</translation>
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
        <translation>輸入主機或伺服器 IP</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>此主機已在監控中。</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>請嘗試其他主機或 IP 位址。&lt;a href=&quot;#&quot;&gt;重試&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>優先使用本地路由</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>Morvane 將優先使用您所在地區的路由</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>優先使用 IPv6 路由</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>Morvane 將優先使用 IPv6 路由</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>從 Morvane CDN 下載</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定的遊戲伺服器</translation>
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
        <translation>美國東部 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>北維吉尼亞 / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>美國東部 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>俄亥俄 / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>美國西部 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>北加州 / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>美國西部 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>奧勒岡 / us-west-2</translation>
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
        <translation>卡加利 / ca-west-1</translation>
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
        <translation>GovCloud 東部</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>美國東部 / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud 西部</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>美國西部 / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>歐洲中部 1</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法蘭克福 / eu-central-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>歐洲中部 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>蘇黎世 / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>歐洲北部</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>斯德哥爾摩 / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>歐洲南部 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>米蘭 / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>歐洲南部 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>西班牙 / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>歐洲西部 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>愛爾蘭 / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>歐洲西部 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>倫敦 / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>歐洲西部 3</translation>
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
        <translation>開普敦 / af-south-1</translation>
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
        <translation>特拉維夫 / il-central-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>亞洲</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>中東中部</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>阿聯 / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>中東南部</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>亞太東部 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>香港 / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>亞太東部 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>台北 / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>亞太東北 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>東京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>亞太東北 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>首爾 / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>亞太東北 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>大阪 / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>亞太南部 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟買 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>亞太南部 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>海德拉巴 / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>亞太東南 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>新加坡 / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>亞太東南 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>雪梨 / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>亞太東南 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>雅加達 / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>亞太東南 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>墨爾本 / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>亞太東南 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>馬來西亞 / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>亞太東南 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>紐西蘭 / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>亞太東南 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>泰國 / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>啟動任一應用程式，盡情暢玩</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>啟動任一已最佳化的應用程式後，其資料將顯示在這裡</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>無法在瀏覽器中開啟網址 </translation>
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
        <translation>從 WS 驗證代理規則</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>更新套件 %1 已被拒絕：其簽章無效</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>套用路由</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>請先選擇區域或伺服器。</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>應用程式登錄錯誤</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>頻寬測量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>好的，開始測試</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>準備測試您的連線</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>需要先進行測速，才能為您的網路套用流量優先順序。</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>測試期間，您的網路可能會暫時不穩定。</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>為獲得更準確的結果，請暫停下載，並避免使用網路中的其他裝置。</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>此測試可協助我們確定最佳頻寬，以最佳化您的連線。</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>測試完成</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>正在測試您的連線...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>這是偵測到的您的連線頻寬。</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>請稍候，我們正在測量您連線的最大頻寬。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>測試失敗</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是網路問題或暫時性錯誤。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>主要網路</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>根據 %1 的測速結果</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>於 %1 手動設定</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>頻寬監控</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>執行測速</translation>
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
        <translation>為您推薦</translation>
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
        <translation>推薦</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>此遊戲不支援 %1 伺服器選擇。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>選擇其他伺服器</translation>
    </message>
</context>
<context>
    <name>ChartCaption</name>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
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
        <translation>TCP 協定</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 協定</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>連線導向的協定，提供可靠的通訊與豐富的功能。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>無連線的即時傳輸協定，通訊更快但可靠性較差。</translation>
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
        <translation>冒險</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街機</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃殺</translation>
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
        <translation>格鬥</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍殺</translation>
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
        <translation>競速</translation>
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
        <translation>射擊</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>類魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>運動</translation>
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
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>想讓您的伺服器出現在這裡？</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>沒有符合您的搜尋或篩選條件的內容。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>探索其他選項。&lt;a href=&quot;#&quot;&gt;檢視所有遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往連線</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>%1 連線詳細資料</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation>Morvane 伺服器</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>協定 / 連接埠</translation>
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
        <translation>已傳送位元組</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>已接收位元組</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>整體狀態</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>資料連線</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Ping 圖表</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>路由詳細資料</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>連線健康</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>連線健康狀態</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. 穩定 – 連線良好，波動很小
2. 不穩定 – 波動明顯，可能影響遊戲
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不穩定</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>一切就緒，</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>盡情享受！</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>您已設定好第一個應用程式！</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>現在只需開啟遊戲，即可完整體驗 Morvane。</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>新增其他遊戲</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>立即體驗</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路由已成功套用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線。</translation>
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
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>Morvane 伺服器</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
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
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多網路未啟用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多網路已啟用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一個介面有可用服務，多網路目前未啟用。您需要 2 個以上的介面。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個連線來最佳化您的應用程式，避免工作階段中斷。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>連線詳細資料</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>尚未設定應用程式</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>新增應用程式以設定最佳化路由，提升穩定性並降低 Ping。</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>需要協助？執行&lt;a href=&quot;#&quot;&gt; 快速設定 &lt;/a&gt;</translation>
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
        <translation>您想在哪裡檢測 Ping？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>選擇要分析的遊戲與伺服器。取消勾選不需要的項目，或保持全選以檢測所有可用伺服器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 個可用伺服器區域</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更換遊戲</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>伺服器區域</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>伺服器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>無法測量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或暫時性錯誤，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>伺服器協定</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>實際 Ping</translation>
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
        <translation>普通</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>無回應</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未測量</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>已套用 Windows 預設 DNS！</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>您的 DNS 設定已還原為 Windows 預設值。</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>正在重新整理 DNS 清單...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>正在測試所有 DNS 伺服器並更新排名。</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>已套用最快的 DNS！</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>您的連線現在正在使用最快的可用 DNS 伺服器。</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS 已套用！</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>您的連線現在正在使用所選的 DNS 伺服器。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>無法套用此 DNS 伺服器。請重試或聯絡客服。</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>更新於 %1</translation>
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
        <translation>&gt; 200 毫秒或無回應</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>無法完成 DNS 測試。</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>自動分析遭到中斷。</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;重試&lt;/a&gt;或稍後再來。</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>DNS 最佳化工具不支援僅 IPv6 的網路</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>請連線或設定網路使用 IPv4 以啟用此功能。</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重新啟動代理</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> 確定要清除這些例外嗎？ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>確定要重設設定嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>認識網路分析器</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>認識</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Ping 檢測</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>這是什麼？</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>閘道：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到閘道：%1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>偵測到突波（%1 毫秒）</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>偵測到封包遺失</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析逾時</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主機 %1 查詢失敗：%2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>主機 %1 查詢失敗：找不到位址</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>即時監控</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>遊戲 Ping</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>運作方式</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>監控已開始</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>監控已停止</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>圖表更新成功。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>圖表更新失敗，請重試</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>遊戲路由圖</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>重新整理圖表</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>預估 Ping（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>預估 Ping</translation>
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
        <translation>自動</translation>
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
        <translation>您與 %1 的連線已暫停 — 請選擇其他伺服器</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>伺服器「%1」目前無法使用。請更換伺服器以維持連線最佳化。</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>連線規則已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我們更新了亞洲與大洋洲的網路區域。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>隨著大洋洲區域的加入，現有規則可能需要更新。您目前有使用亞洲的連線規則，是否要變更？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>改為大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亞洲</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>流量整形器已停用</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>我們偵測到您的系統安裝了「Dr.Web」軟體。</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>它與流量整形器衝突，為避免連線問題，此功能已自動停用。請解除安裝「Dr.Web」以繼續使用流量整形器。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>偵測到與 WinDivert 衝突！</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>您正在使用一款使用 &quot;WinDivert&quot; 驅動程式的軟體，這可能會干擾您的所有連線。</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>請停用 &quot;GoodbyeDPI&quot; 等其他軟體，以便在 WFP 模式下繼續使用 Morvane。您也可以切換到舊版 NDIS 模式，但部分 Morvane 功能將無法使用。</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>切換到 NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>關閉 [%1] 的最佳化</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>此連線將會停止。如需再次最佳化，請重新開啟開關。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>是，關閉</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>您的工作階段已過期</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>請重新登入</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，關閉</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>您的密碼已過期</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>基於安全考量，您需要重設密碼。</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>您將中斷連線，您的連線將會中斷。</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>請使用新密碼重新登入以繼續使用。</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重設密碼</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>目前</translation>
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
        <translation>DNS 伺服器排名</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>DNS 回應時間</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>高效的 DNS 能加快位址解析，帶來更快、更穩定的連線。</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>重新測試</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>更新 DNS 分析</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>還原 Windows 預設</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>平均回應</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 項目指向本機/Windows DNS，可能有快取，因此無法可靠測量其回應時間。</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未測量</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>無回應</translation>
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
        <translation>目前</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>選擇最快</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>DNS 伺服器狀態</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS 負責解析您造訪的網站位址。您可以在這裡查看 DNS 伺服器的回應速度，判斷它是否正常運作且速度良好。</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>平均回應</translation>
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
        <translation>無回應</translation>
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
        <translation>無法判斷系統 DNS 伺服器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>本機 DNS 伺服器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析無法運作，請檢查您的 DNS 設定</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>正在測試 DNS 伺服器</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需幾秒鐘...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>開始遊戲</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>載入時發生錯誤</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>新增 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>新增應用程式以略過速度限制，資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>不限速下載？&lt;a href=&quot;#&quot;&gt; 新增應用程式 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>確定要清除所有例外嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>新增例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>選擇不受速度限制的應用程式</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>匯出結果</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>該應用程式</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何設定遊戲。</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>這是一次路由設定模擬。完成教學後，請依照說明設定您的遊戲。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>略過教學</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation>重新開始教學</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>結束教學</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>如果現在結束，您的進度將不會儲存。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>繼續教學</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>是，結束教學</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>選擇要最佳化的遊戲或應用程式</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>使用搜尋快速找到您要最佳化的應用程式。</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>為 %1 選擇區域或伺服器</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>按一下這裡開啟伺服器選擇。</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>您可以在自動、手動或社群（如可用）之間進行選擇。</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>路由類型選擇</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>自動：</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> 為您的連線動態選擇最佳路由。</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>手動：</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> 由您自行選擇伺服器。</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>社群：</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> 透過社群伺服器進行連線。</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>可用的路由類型取決於所選的應用程式。</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>如果某個選項無法使用或未顯示，表示此應用程式不支援該路由類型。</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>選擇連線方式</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> 如有「所有區域」選項，請選擇它以獲得最佳效果，或選擇您偏好的區域。</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> 先選擇區域，再選擇您偏好的 Morvane 伺服器。</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> 從我們合作夥伴的社群伺服器中選擇一個進行最佳化並開始遊戲。</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>為獲得最佳效果，請選擇您遊戲的目標伺服器中延遲最低的那個（不一定是離您家最近的）。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>重新導向登入：</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> 開啟後，Morvane 會透過我們的伺服器傳送您的登入。注意：並非所有遊戲都提供此選項。</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>重新最佳化：</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> 這會重新整理您的遊戲路由，但連線可能會短暫中斷。</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>進階設定：</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> 您可以在這裡調整更多連線選項，例如優先使用本地路由。</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>僅當您熟悉網路設定，或無法連線到遊戲大廳時，才使用這些功能。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>準備最佳化</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>現在按一下「套用路由」來最佳化您的連線。</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>了解如何設定路由</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>逐步開始</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>您尚未完成教學</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>繼續教學</translation>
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
        <translation>常見問題</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>網路錯誤 %1：%2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>「%1」的下載大於 %2 位元組</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>已拒絕將「%1」重新導向到其他伺服器（「%2」）</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>&quot;%1&quot; 的錯誤頁面（HTTP %2）超過 %3 位元組</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>探索並暢玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>在最好的社群伺服器上暢玩，免費享受 Morvane 最佳化，讓私人遊戲獲得更好的網路效能。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation>無法切換狀態</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>無法重新啟動電腦</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>節能乙太網路 (EEE) 可在資料活動較少時降低耗電，但會影響效能。若要立即停用 EEE，必須重新啟動網路介面卡，網際網路連線也會中斷。</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>立即停用 EEE 並重新啟動網路介面卡？</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>選擇區域或伺服器</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>無法套用路由。</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>請選擇其他區域或伺服器後重試。</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路由已成功套用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線。</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>設定已成功重設。</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>疊加層已啟用！</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>開啟遊戲即可查看資料。</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>啟用遊戲內疊加層</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>要啟用此功能，我們需要為您變更一些設定。</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>這可能包括：&lt;br&gt; • 在&lt;i&gt;一般設定&lt;/i&gt;中開啟「硬體資料監控」；和/或&lt;br&gt; • 在&lt;i&gt;系統調整&lt;/i&gt;中關閉「關閉 Windows 效能計數器」設定。&lt;br&gt;&lt;br&gt; 否則疊加層將無法運作。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>重新啟動電腦以套用變更</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重設應用程式設定</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>這將重設此應用程式的路由設定，清除所有已套用的路由與進階設定。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>是否繼續？ </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>路由最佳化成功。</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>無法最佳化路由。</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>請稍後再試。</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>伺服器無法使用</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>所選的伺服器似乎正在休息。</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>換一個以保持流暢遊戲。&lt;a href=&quot;#&quot;&gt; 更換伺服器 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>尚無遊戲路由</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>選擇路由以提升遊戲體驗，圖表將顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指引？&lt;a href=&quot;#&quot;&gt; 教學 &lt;/a&gt;</translation>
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
        <translation>自動</translation>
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
        <translation>社群</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>選擇其他伺服器</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>重新導向登入</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新最佳化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>這些選項可以稍後再看。按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新最佳化所有路由</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>確定要重新最佳化所有路由嗎？此操作可能需要幾秒鐘。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新最佳化</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>路由已成功停用。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>請選擇離遊戲伺服器最近的洲或區域，以獲得最佳效能。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>顯示連線與硬體效能資料</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>啟用遊戲疊加層，在遊戲時直接於螢幕上顯示即時 Ping 與硬體效能資料。無需離開遊戲即可掌握連線速度與系統使用情況。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>停用最佳化設定，可能導致斷線。</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>伺服器無法使用</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>申請遊戲</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>沒找到想要的？&lt;a href=&quot;#&quot;&gt; 申請遊戲 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>停用 %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 個結果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜尋遊戲</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到「%1」。該遊戲目前可能無法進行 Ping 測量。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>無法測量 Ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或暫時性錯誤，請稍後再試。</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>所有程式</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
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
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>重新啟動後，NDIS 驅動程式將會啟用。</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>設定已重設！</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>所有設定已還原為預設值。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>無法安裝 NDIS 驅動程式。請重試或聯絡客服。</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>正在重設...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>Windows 網路設定重設完成後，我們會通知您。</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>安裝成功！</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>您需要重新啟動電腦才能使用 NDIS 驅動程式。</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>重設 Windows 網路設定</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>您的網路連線將暫時重新啟動以套用這些變更。 </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>將所有設定還原為預設</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>確定要將所有設定還原為預設嗎？</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>重新啟動電腦以套用變更</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>重新啟動後，Windows 網路設定的重設將完全生效。</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>無法重設 Windows 網路設定。請重試或聯絡客服。</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>還原預設</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>應用程式行為</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Windows 啟動時執行</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>Morvane 會在您啟動電腦時
自動執行。</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>關閉時最小化到系統匣</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>關閉視窗後，Morvane 將繼續
在背景執行。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>連線開始時接收提醒</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>Morvane 連線開始時通知我。</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>接收伺服器無法使用提醒</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>伺服器停止運作時通知我。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬體資料監控</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>在首頁顯示電腦效能
（CPU、GPU、記憶體）。</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS 目前未安裝</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS 是舊版驅動程式，不支援部分功能。
我們建議使用我們的新一代驅動程式 WFP。
僅當 WFP 發生問題時才安裝 NDIS。</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>是否繼續安裝 NDIS？</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>正在安裝 NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>安裝 NDIS</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>無法修改開機啟動</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>測試版 - WFP 驅動程式無法使用</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>請重新啟動系統以使用 NDIS 驅動程式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>舊版 - NDIS 驅動程式無法使用</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>無法變更封包重新導向方式</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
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
        <translation>視窗大小已變更</translation>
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
        <translation>使用率</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要協助？請透過以下管道取得支援。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>線上聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社群</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>斷線了？</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>用其他裝置掃描以取得協助。</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>查找常見問題的解答，了解如何充分運用 Morvane。</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>線上聊天</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>從我們專業的客服團隊獲得所需協助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我們的 Discord 伺服器，獲得遊戲社群的即時支援與協助。</translation>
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
        <translation>歷史紀錄</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>過往 Ping 結果</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>上次結果 </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬體資訊</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往一般設定</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>最新加入的應用程式</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>套用重新啟動所有連線的快速鍵</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>確定要建立一個快速重新啟動所有 Morvane 連線的快速鍵嗎？</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>是，套用</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>快速鍵已套用！</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>已建立重新啟動所有 Morvane 連線的快速鍵。</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>重新啟動所有連線的快速鍵</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>按下快速鍵後，連線將
快速重新啟動。</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>您收到了一個 </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有物品！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>與您一起征戰遊戲！</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>打開看看</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>要手動設定嗎？</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>資料不準確？</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>測試失敗。您可以手動設定下載和上傳速度以繼續。</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>您可以手動設定連線的下載和上傳頻寬。</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>下載 (Mbps)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>1 到 1,000,000 之間的整數</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>上傳 (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>請勿輸入高於實際頻寬的數值，否則可能會影響優先順序設定的效果。</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>流量整形器與「Dr.Web」軟體不相容。</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>要使用此功能，您需要從電腦中解除安裝 Dr.Web。&lt;br&gt; 解除安裝後，請重新啟動電腦以使用流量整形器。</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>NDIS 模式下不支援流量整形器</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>請在一般設定的&lt;a href=&quot;settings&quot;&gt;封包重新導向方式&lt;/a&gt;中切換到 WFP 模式以使用流量整形器。</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>按一下開啟流量整形器</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>減少壅塞，提升穩定性。</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>供應商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公用 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公用 IPv6：</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>多網路目前未啟用， </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>您需要選擇至少兩個有可用服務的網路介面。</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>您的連線已依所選順序設定優先順序。多網路已啟用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>設定網路優先順序失敗！</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>請檢查您的設定後重試。</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>設定網路優先順序</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>為每個網路選擇優先順序。</translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation>上次結果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>歷史結果</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路供應商</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>使用者位置</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>上次工作階段資料</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>評價連線</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>尚無連線</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在這裡查看上次工作階段的資料並評價其品質。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>準備好最佳化了嗎？&lt;a href=&quot;#&quot;&gt; 新增連線 &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>限制為 %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>正在連結您的 %1 帳戶...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>請在瀏覽器中繼續登入。</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>沒有開啟？</translation>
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
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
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
        <translation>所有區域</translation>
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
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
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
        <translation>南極洲</translation>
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
        <translation>AI 驅動的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>遊戲最佳化</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>每場都更低延遲</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>智慧路由</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>穩定連線</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多網路</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>支援的遊戲</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>中繼節點</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>平均延遲波動</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>正在載入應用程式</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在載入設定</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Recaptcha 驗證失敗。</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Recaptcha 驗證後登入失敗。</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>無法取得硬體資訊。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登入</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>無法保護已儲存的憑證：%1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>無法讀取已儲存的密碼：%1</translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>或使用以下方式繼續</translation>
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
        <translation>還沒有帳戶？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>輸入電子郵件</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>電子郵件不能為空</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>請輸入有效的電子郵件</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密碼不能為空</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登入</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>此電子郵件已與 Discord 連結。</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>請使用您的 Discord 帳戶登入以繼續。</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>此電子郵件已與 Google 連結。</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>請使用您的 Google 帳戶登入以繼續。</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>此電子郵件已與 Apple 連結。</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>請使用您的電子郵件和密碼登入以繼續。</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>此登入方式發生問題。</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>請使用您的電子郵件和密碼重試。</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>登入失敗。</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>電子郵件或密碼不符。</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>電子郵件未獲核准。</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>請在 %1 登入以啟用您的帳戶。</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>需要確認電子郵件。</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>請確認您的電子郵件。</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>不允許存取。</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>您無法參加此次封閉測試。</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>驗證伺服器已變更。</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>請重新輸入電子郵件和密碼。</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>需要進行安全驗證。</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>請完成安全驗證以繼續。</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>您的帳戶需要完成一項驗證，</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>按一下這裡</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>安全驗證失敗。</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Recaptcha 權杖無效。請</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>Recaptcha 權杖已過期。請</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>您的密碼已過期。</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>為了更妥善保護帳戶，我們建議您 </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>立即重設</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>請稍後再試。如果問題持續發生，請聯絡我們的支援中心 </translation>
    </message>
    <message>
        <source>here</source>
        <translation>這裡</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;您的 %1 登入需要確認！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>前往 Morvane 入口網站</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在檢查更新... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>伺服器已移除</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>已記錄日誌</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>時間戳記 | 事件</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>您有一則新訊息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 則新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>還原視窗</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>歡迎使用 Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>60 秒內獲得最低 Ping，零封包遺失。</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>選擇您的遊戲，其餘交給我們。</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己探索</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>設定尚未儲存。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，我要離開</translation>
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
        <translation>遊戲</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> 體驗</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我們的&lt;b&gt;AI 最佳化技術&lt;/b&gt;確保連線穩定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>是時候讓您的</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>連線邁向</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>新高度！</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;超過 2000 款遊戲&lt;/b&gt;供您&lt;br&gt;線上暢玩，享受&lt;b&gt;高品質&lt;/b&gt;與&lt;br&gt;高&lt;b&gt;速&lt;/b&gt;連線。</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>您為什麼選擇我們來提升&lt;br&gt;您的遊戲&lt;b&gt;體驗？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>幀數低，遊戲卡頓</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>無法最佳化伺服器路由</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系統拖慢效能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping 高，回應慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>難以選出延遲最低的伺服器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>連線不穩定或波動</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>建立帳戶</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>歡迎使用 Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>60 秒內獲得最低 Ping，零封包遺失。</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>選擇您的遊戲，其餘交給我們。</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己探索</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>稍後再看</translation>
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
        <translation>無法套用路由，請重試。</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路由已成功套用！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定的連線。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>套用路由</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>Morvane 代理目前已停用</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>要最佳化此連線，必須啟用 Morvane 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>啟用並套用路由</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>更換伺服器</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>伺服器暫時無法使用</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>請選擇其他伺服器以維持連線。</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>您可以複製下方的錯誤訊息並聯絡我們的客服團隊</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>錯誤訊息：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>我們的支援管道</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，關閉</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>正在執行：%1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>請重新啟動系統以使用 NDIS 驅動程式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>代理錯誤</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>沒有可用的封包重新導向方式</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在啟動代理</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在變更封包重新導向</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>為 %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>Morvane 驅動程式未安裝或載入失敗。請重新啟動電腦並重新安裝 Morvane，如果錯誤持續發生，請聯絡客服。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>偵測到錯誤的驅動程式版本。請重新安裝 Morvane，如果問題持續發生，請聯絡客服。</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未執行</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>似乎有防火牆封鎖了 Morvane 驅動程式。將嘗試變更封包重新導向方式以解決問題。</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>防火牆封鎖了 Morvane。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>請停用防火牆或將 Morvane 加入例外。如果錯誤持續發生，請聯絡客服。</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>關閉 Morvane 最佳化</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>所有作用中的連線都將停止。在重新開啟開關之前，您將無法最佳化任何應用程式。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>是，關閉？</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>正在關閉 Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>您的工作階段已結束，請重新登入</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>密碼已過期</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>應用程式登錄錯誤</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 未最佳化</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>沒有可到達其伺服器的路由。Morvane 正在重新測量路由。</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>無法儲存某項設定</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>磁碟可能已滿。Morvane 會繼續嘗試，一旦有空間便會儲存。</translation>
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
        <translation>測試版</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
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
        <translation>沒有到測試伺服器的路由</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>逾時</translation>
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
        <translation>MTR 統計</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>顯示您的連線到達伺服器所經過的各個節點，協助您檢查沿途是否有減速或資料遺失。</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>遺失</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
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
        <translation>延遲（也稱為 Ping）是資料從您的裝置傳到伺服器再返回所需的時間。延遲越低，回應越快。</translation>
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
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>您的連線已依所選順序設定優先順序。多網路已啟用。</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>多網路</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>網路已重新整理</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>已列出所有可用於多網路的網路。</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>網路優先順序已變更</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>您的網路將短暫中斷以使變更生效。</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>如果您選擇暫不套用，設定將在您下次重新啟動電腦時生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重新啟動連線</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在您的系統上遭到封鎖</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane 無法存取執行它所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因嗎？&lt;a href=&apos;#&apos;&gt;查看可能的解決方案&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼此功能無法使用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>您系統上的某些項目阻止了 Morvane 執行它。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>安裝時缺少系統管理員權限</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>驅動程式安裝有誤，需要重新安裝</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>驅動程式不受支援</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>您可以嘗試：</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>以系統管理員身分執行 Morvane 後重試</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>重新啟動電腦後重試</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>解除安裝並重新全新安裝 Morvane</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>如果錯誤持續發生，請</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>聯絡我們的客服</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同時使用多個連線來最佳化您的應用程式，避免工作階段中斷。</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>重新整理網路</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用網路。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>我的資料</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路供應商</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>國家/地區</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>我的推廣連結</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>連結已複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane 開</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane 關</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>沒有找到您要找的？</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>申請應用程式</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>供應商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公用 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公用 IPv6：</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>多網路未啟用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多網路已啟用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一個介面有可用服務，多網路目前未啟用。您需要 2 個以上的介面。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個連線來最佳化您的應用程式，避免工作階段中斷。</translation>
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
        <translation>無法使用 %1 探索網路，因為您的網路供應商限制了請求數量。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>將方式變更為 %1 並重試？</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 網路設定</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>將系統網路設定
還原為預設值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重設網路設定</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>保持關注</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>檢視所有文章</translation>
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
        <translation>未偵測到網路連線。</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>請檢查您的連線或聯絡您的網路供應商。如果網路正常，請聯絡我們的客服團隊。</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>多網路需要注意 — 未啟用狀態。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>%1 介面已中斷；僅剩 %2 個作用中的介面。&lt;br&gt;&lt;br&gt;開啟多網路進行檢查。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>%1 介面已中斷；僅剩 %2 個作用中的介面。 </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;開啟多網路&lt;/a&gt;進行檢查。</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>遊戲已申請！</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>我們會盡快查看您的申請。</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>已達申請上限</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>您已達到上限，請在 24 小時後重試。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>無法傳送申請。請重試或聯絡客服。</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>重新啟動電腦以套用變更。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>部分系統調整需要重新啟動才能生效。</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>無法使用所有可用方式探索網路</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>Morvane 可能無法正常運作，請聯絡客服。</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>您有一則新訊息</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 則新%2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>糟糕！您已離線</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>網路恢復後，我們會自動重新連線。</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>最佳化選項</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>即時最佳化</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>即時監控您的網路，偵測到更佳路徑時
自動切換路由。</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智慧最佳化</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>忽略效能潛力較低的路由，只專注於
真正能改善連線的路由。
讓最佳化更快、更有效率。</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>使用雙路由</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>您的連線會在途中額外經過一個中繼，
讓您更快到達目的地並降低 Ping，
但這一額外躍點可能會增加
封包遺失的機率。</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>雙路由已啟用！</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>雙路由已停用！</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>設定已成功啟用。</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>設定已成功停用。</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>最佳化精確度等級</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>更高精確度的最佳化會檢查更多路徑以鎖定
最佳路由，但可能需要更長時間。</translation>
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
        <translation>最佳化精確度等級已設為 %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>設定已成功變更。</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>路由分析協定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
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
        <translation>準備好最佳化了嗎？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>新增遊戲或應用程式，確保最佳連線路由。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>系統調整</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>DNS 最佳化工具</translation>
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
        <translation>系統效能增強</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高效能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>實際 Ping</translation>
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
        <translation>延遲（毫秒）</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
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
        <translation>實際 Ping</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多網路未啟用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多網路已啟用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：只有一個介面有可用服務，多網路目前未啟用。您需要 2 個以上的介面。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個連線來最佳化您的應用程式，避免工作階段中斷。</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>區域 Ping 測試失敗</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在檢測所選遊戲區域的 Ping</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>區域 Ping 測試完成</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是網路問題或暫時性錯誤。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需幾秒鐘...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看區域 Ping 結果。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重試 Ping 測試</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>檢測遊戲的 Ping</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>根據您選擇的區域查看多個遊戲伺服器的 Ping。</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>選擇要檢測 Ping 的遊戲</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未檢測 Ping</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>在不使用 Morvane 的情況下檢測遊戲延遲，資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想測試效能？&lt;a href=&quot;#&quot;&gt;選擇要檢測 Ping 的遊戲&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>檢視歷史</translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation>上次結果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳伺服器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差伺服器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>伺服器區域 (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>伺服器區域 (Z-A)</translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation>伺服器</translation>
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
        <translation>伺服器無回應</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>此區域的伺服器通訊無法使用</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已封鎖</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>評價您的連線</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>協助我們了解您的選擇！告訴我們原因，您的意見回饋很重要！</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>移除留言</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>新增留言</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation>NDIS 模式下不支援多網路</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在識別連線</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>按一下開啟多網路</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需幾秒鐘... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同時使用多個連線，適合擁有多個網路供應商的使用者。</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>請在一般設定的&lt;a href=&quot;settings&quot;&gt;封包重新導向方式&lt;/a&gt;中切換到 WFP 模式以使用多網路。</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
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
        <translation>視窗大小已變更</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>正在執行的處理程序</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>我的優先順序</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>我的優先順序（%1 已封鎖 %2）</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>尚無變更過優先順序的應用程式</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>變更應用程式的優先順序後，該設定將一直保留，直到應用程式被移除或還原為預設。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>找不到符合您搜尋的處理程序。</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>請嘗試調整搜尋，或檢查該處理程序是否正在執行。</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>由 Morvane 最佳化的應用程式將顯示在這裡</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>其他應用程式</translation>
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
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>非使用中</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多詳細資料</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> 確定要登出嗎？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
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
        <translation>UDP（使用者資料包通訊協定）</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP 是一種快速傳送資料的協定，不檢查每個資料片段是否正確到達。它非常適合需要速度且能容忍少量遺失的活動，例如線上遊戲和直播。</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP（傳輸控制通訊協定）</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>TCP 確保所有資料安全且依正確順序到達。它比 UDP 更可靠但稍慢，非常適合瀏覽網頁或下載檔案等活動。</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP（網際網路控制訊息通訊協定）</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP 是用於檢查網路狀態的協定，例如您用「ping」測試連線時。它不像 UDP 和 TCP 那樣用於傳輸資料，而是協助診斷網路問題。</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>封包</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>傳送和接收的封包數量。</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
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
        <translation>重設您的密碼</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>您收到的是臨時密碼，請立即重設。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>您的密碼必須包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 個字元</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一個數字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一個符號</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一個小寫字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一個大寫字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;糟糕，發生錯誤！&lt;/b&gt;請重試，如果問題持續發生，請聯絡客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>確認並登入</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>驗證代理規則檔案</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>所有區域</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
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
        <translation>歐洲</translation>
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
        <translation>使用中</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼此功能無法使用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>您系統上的某些項目阻止了 Morvane 執行它。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>缺少系統管理員權限</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>防毒軟體、防火牆或其他安全軟體封鎖了存取</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>您可以嘗試：</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>以系統管理員身分執行 Morvane</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>重新啟動電腦</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>檢查您的防毒軟體和防火牆設定</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允許清單已更新！</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在您的系統上遭到封鎖</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane 無法存取執行它所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因嗎？&lt;a href=&apos;#&apos;&gt;查看可能的解決方案&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>允許清單</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不清理這些應用程式</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>保持重要應用程式不受影響</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某個應用程式？&lt;a href=&apos;#&apos;&gt;新增應用程式&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>記憶體清理成功</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>已釋放 %1 GB 記憶體。</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>無法清理記憶體</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>請重試，或重新啟動電腦。</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的記憶體以提升系統效能。&lt;br&gt;適用於長時間使用或多個應用程式同時執行時。</translation>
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
        <translation>伺服器監控</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>即時追蹤您連線的 Ping 變化。</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 位址 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>檢視日誌</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>所有指標</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>監控已停用</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>在不使用 Morvane 的情況下測量您的連線，資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>查看伺服器 Ping 追蹤？&lt;a href=&quot;#&quot;&gt; 啟用&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>無法啟動本機伺服器</translation>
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
        <translation>請在瀏覽器中完成 reCAPTCHA。</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>沒有開啟？</translation>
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
        <translation>重新導向方式</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>定義 Morvane 如何重新導向並最佳化您的
網路資料。

自動：Morvane 選擇最合適的方式。

WFP：目前的方式，相容所有功能。

NDIS：舊版方式，相容不支援 WFP 的
系統。但它不支援多網路
與流量優先順序功能。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS（舊版）</translation>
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
        <translation>篩選</translation>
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
        <translation>亞洲</translation>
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
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>何時使用？</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自動選擇伺服器</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Morvane 會根據遊戲區域（全球或依洲別）動態選擇最有效率的路由來最佳化您的連線。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>無需知道遊戲伺服器位置，即可降低延遲並提升穩定性。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手動選擇伺服器</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>您自行選擇離遊戲伺服器最近的 Morvane 伺服器來最佳化連線，有望降低延遲。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>用於降低延遲並提升穩定性，或透過選擇附近的伺服器來強制使用特定區域。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>社群伺服器選擇</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Morvane 會根據社群伺服器所在區域動態選擇最有效率的路由來最佳化您的連線。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>連線社群伺服器時降低延遲並提升穩定性。</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>為 %1 選擇路由</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>選擇您要遊玩的區域，我們會為您找到最近的伺服器。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>選擇一台離您要遊玩的伺服器較近的我方伺服器。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>從列出的社群伺服器中選擇您要連線的一個。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意。&lt;/b&gt;手動選擇時，為確保穩定並降低延遲，您必須選擇離遊戲伺服器最近的 Morvane 伺服器，否則服務效果可能會下降。</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>申請新遊戲/應用程式</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>官方</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>私人伺服器</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>填寫資訊</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>官方名稱 *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>請輸入有效的官方名稱</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>私人伺服器名稱 *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>請輸入有效的伺服器名稱</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>私人伺服器網站 *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>官方網站 *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>請輸入完整網址，包括 http:// 或 https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>地區限制</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> 因所在地區而無法存取遊戲？這就是地區限制。&lt;br&gt;如果存取受地區限制，請勾選此項。&lt;br&gt;您可以在下方補充更多資訊（例如：僅限日本）</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>輸入補充資訊（選填）</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>協助我們識別遊戲/應用程式</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>我的裝置上沒有安裝</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>選擇正在執行的處理程序 (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>請讓遊戲/應用程式保持開啟，以便它出現在選擇清單中。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>正在處理申請</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申請</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>選擇一個正在執行的處理程序以繼續。</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>請填寫所有必填欄位以繼續</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation>Morvane 伺服器</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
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
        <translation>封包遺失</translation>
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
        <translation>已中斷</translation>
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
        <translation>需求</translation>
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
        <translation>分享到社群媒體。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>秀出來！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>數據很棒？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>炫一下！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>連線有問題？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>告訴你的朋友！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>遊戲不穩定？</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>用 Morvane 最佳化！</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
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
        <translation>協定</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史紀錄</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>過往掃描結果</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>正在驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在檢查 DNS 伺服器回應時間...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在測量平均 DNS 解析速度...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在評估伺服器位置...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在檢查協定延遲</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在測量抖動以評估資料傳輸...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在檢查各協定的平均延遲...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在追蹤封包傳輸率...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在測量封包遺失以檢測連線...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在測量連線效能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在測量緩衝膨脹 ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在檢查閒置、下載和上傳時的延遲...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析瀏覽、通話和遊戲的效能...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在測量資料傳輸的下載速度...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在驗證上傳速度...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析資料路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在測量每條路由的延遲...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在追蹤每個躍點的封包遺失...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在監控傳送和接收的資料...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在評估回應時間...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在識別高延遲的路由...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>掃描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看您的結果</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在取得設定...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在取得伺服器清單...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在根據 Ping 選擇最佳伺服器...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在開始緩衝膨脹測試...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在開始下載測試...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在測試下載速度...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在開始上傳測試...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在測試上傳速度...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>掃描失敗！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>您想分析什麼？</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>選擇要分析的網路連線項目。取消勾選不需要的項目，或保持全選以進行完整的網路診斷。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>檢查您目前的 DNS 伺服器是否正常運作，確保快速、安全地存取遊戲伺服器。</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS 解析</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>啟動遊戲時，您的裝置會立即將網域名稱轉換為 IP 位址，讓您無縫連線到遊戲伺服器。

快速的 DNS 解析讓您無延遲地留在遊戲中。

在分秒必爭的遊戲中，這對流暢體驗至關重要。</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>測量連線效能</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>檢查您的連線速度，評估影響其品質的關鍵因素，確保遊戲快速、無延遲且流暢。</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>連線速度</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>連線速度衡量資料從您的裝置傳到遊戲伺服器的快慢。

速度越快，遊戲越流暢，您的操作也能即時回應。

傳輸量檢查您的連線在激烈對戰中處理大量資料的能力，讓您保持領先。</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>檢查協定延遲</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>透過測量延遲、抖動和封包遺失，評估 UDP、TCP 和 ICMP 協定下的連線穩定性與效能。</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>連線品質</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>連線品質不只關乎速度，還關乎可靠性與一致性。

低 Ping 帶來更快的回應。

封包遺失檢查確保您的資料到達伺服器，避免斷線。

抖動和緩衝膨脹測量確保您的連線保持穩定，讓遊戲流暢平穩。</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>分析資料路由</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>檢查資料路徑中的瓶頸，並監控各網路節點之間的連線。</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>資料路由</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>資料路由描繪了資料往返遊戲伺服器的路徑，讓您的連線保持流暢、無延遲。

MTR 等工具會追蹤這條路徑，找出可能拖慢速度的瓶頸。

透過最佳化這些路由，我們減少延遲，確保遊戲流暢、回應靈敏。</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>匯出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>掃描結果已儲存為 PNG。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>無法將圖片儲存到 %1。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未執行掃描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>執行掃描，在不使用 Morvane 的情況下分析您的連線，資料將顯示在這裡。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>準備好開始了嗎？&lt;a href=&quot;#&quot;&gt;執行掃描&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>掃描您的網路，找出潛在問題並分析效能。</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>檢視歷史</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>執行掃描</translation>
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
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>第%1</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在驗證您的存取權限</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>請稍候或&lt;a href=&quot;%1&quot;&gt; 不使用自動登入繼續 &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>無法變更語言</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>語言已變更</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>最佳化伺服器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>無法新增此伺服器。請重試或聯絡客服。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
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
        <translation>封包遺失</translation>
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
        <translation>抖動</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>突波</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次數</translation>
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
        <translation>自訂區域</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜尋伺服器</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>搜尋自訂區域</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜尋區域</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不是您想要的？&lt;a href=&quot;#&quot;&gt; 說明中心 &lt;/a&gt;</translation>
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
        <translation>（推薦）</translation>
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
        <translation>平均抖動</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失</translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（推薦）</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>舊版 - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>測試版 - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>您需要重新啟動電腦</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>功能無法使用</translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation>Morvane 伺服器</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>優先順序（預設）</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>應用程式（A-Z）</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>應用程式（Z-A）</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>下載（高 - 低）</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>下載（低 - 高）</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>上傳（高 - 低）</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>上傳（低 - 高）</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析器</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多網路</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量整形器</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>多網路</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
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
        <translation>我的最愛</translation>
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
        <translation>網頁瀏覽</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>語音通話</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 影音串流</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延遲遊戲</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>指標：</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下載：&gt; 2 Mb/s | 上傳：&gt; 100 Kb/s | 延遲：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 100 Kb/s | 上傳：&gt; 100 Kb/s | 延遲（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 影音串流</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 25 Mb/s | 延遲（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 5 Mb/s | 延遲（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 3 Mb/s | 延遲（第 95 百分位）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延遲增加 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延遲增加 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延遲增加 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延遲增加 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延遲增加 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延遲增加 &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>顯示您的連線在各種活動中的表現，即使在網路繁忙時也是如此。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想條件下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>負載條件下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>顯示資料在您的裝置與伺服器之間往返所需的時間。延遲越低，連線回應越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>負載下（下載）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>負載下（上傳）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>緩衝膨脹</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>顯示您的連線如何應對大流量。延遲增加越少，穩定性越好。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>您從網際網路接收資料的速度，例如下載檔案或觀看影片時。速度越快，存取線上內容越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>您向網際網路傳送資料的速度，例如上傳檔案或直播影片時。上傳速度越快，上傳越快。</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>已用資料：</translation>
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
        <translation>抖動：</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>無法取得測速設定</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>測速設定無效</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>無法取得測試伺服器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>測試伺服器無回應</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>無法解析測試伺服器位址</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下載測試期間沒有傳輸資料</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下載預先測試失敗</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上傳測試期間沒有傳輸資料</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上傳預先測試失敗</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>無法接收登入回應：連接埠 %1 已被占用</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>驗證成功。您可以關閉此頁面並返回 Morvane 應用程式</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>無法開啟網頁瀏覽器進行登入</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>登入已取消：未授予存取權限。你可以關閉此頁面並返回 Morvane 應用程式</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>登入失敗（%1）。你可以關閉此頁面並返回 Morvane 應用程式</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>看看&lt;font color=&apos;%1&apos;&gt;您的連線&lt;/font&gt;在&lt;font color=&apos;%1&apos;&gt;沒有 Morvane 時&lt;/font&gt;的表現。</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>繼續前進，&lt;font color=&apos;%1&apos;&gt;發現&lt;/font&gt;那些&lt;font color=&apos;%1&apos;&gt;我們可以幫您&lt;/font&gt;用&lt;font color=&apos;%1&apos;&gt;三款強大工具&lt;/font&gt;&lt;font color=&apos;%1&apos;&gt;免費&lt;/font&gt;找出的問題。</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>不確定是什麼在&lt;font color=&apos;%1&apos;&gt;拖慢&lt;/font&gt;您的&lt;font color=&apos;%1&apos;&gt;網路？&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>想&lt;font color=&apos;%1&apos;&gt;了解您的連線&lt;/font&gt;，卻迷失在&lt;font color=&apos;%1&apos;&gt;技術細節&lt;/font&gt;中？</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>您的&lt;font color=&apos;%1&apos;&gt;網路&lt;/font&gt;方案&lt;font color=&apos;%1&apos;&gt;跟得上您的遊戲&lt;/font&gt;嗎？</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>不確定&lt;font color=&apos;%1&apos;&gt;在不同活動中&lt;/font&gt;，&lt;font color=&apos;%1&apos;&gt;是什麼影響&lt;/font&gt;您的連線？</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>厭倦了&lt;font color=&apos;%1&apos;&gt;加入伺服器&lt;/font&gt;後&lt;font color=&apos;%1&apos;&gt;才發現 Ping 很高&lt;/font&gt;？</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>為了找到&lt;font color=&apos;%1&apos;&gt;最佳 Ping&lt;/font&gt;而&lt;font color=&apos;%1&apos;&gt;嘗試多個伺服器&lt;/font&gt;？</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>設定檔已損毀。是否將其保留為同一資料夾中的「%1」，並以預設設定啟動？</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>您需要重新啟動電腦</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能無法使用</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>測試版</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>不建議使用的情況...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>減少輸入延遲</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>減少導致畫面延遲顯示的環節，提升整體流暢感與操控感。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>如果發現任何負面影響，建議將其關閉。此功能處於測試階段，效果可能因您的配置而異。</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>縮短鍵盤輸入時間</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>透過作業系統設定縮短按鍵重複間隔。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>如果發現任何負面影響，例如遊戲像是您按了兩次同一個鍵，建議將其關閉。</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>關閉 Windows 效能計數器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>停用 Windows 監控以釋放 CPU 資源，提升遊戲效能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果您喜歡在遊戲時查看詳細的系統效能統計，或經常調整電腦效能，可能更適合保持監控開啟。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>遊戲最高效能</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>優先處理遊戲，盡量減少其他程式的影響。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果您的電腦已經是能全程最高畫質執行的猛獸，可能感覺不到差別。但誰說您想省電呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>背景處理程序最低優先順序</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低背景服務的優先順序，為遊戲釋放更多資源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果您經常在遊戲時同時執行大型程式（如錄影或直播），啟用最低優先順序可能會影響這些工作的效能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>關閉網路節能</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>停用網路節能功能，提升連線穩定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果您只是瀏覽網頁或看直播，節省一點電量也許不錯。但如果您的任務是贏，節能模式可能會礙事。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>關閉 Game Bar 背景錄製</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>停用自動錄製和擷取，釋放資源並提升 FPS。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果您喜歡自動擷取精彩操作，不想錯過任何史詩片段，可能更適合保持此功能開啟。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心運作</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>保持所有 CPU 核心運作，確保最高效能。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果您的目標是省電，且玩的是要求不高的遊戲，可能不需要所有核心一直保持運作。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>關閉 NTFS 上次存取時間戳記</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>停用最近檔案記錄，提升磁碟效能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果您用電腦處理大量檔案，需要存取記錄來整理或備份，最好保持開啟。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>關閉 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>停用 SuperFetch，為遊戲釋放更多記憶體。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果您經常在多個程式和遊戲之間快速切換，停用此功能可能會使它們在未使用時載入更慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>關閉 Windows 檔案索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>停用 Windows 檔案索引，為其他活動釋放磁碟。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果您經常使用快速搜尋尋找電腦上的檔案，並依賴它工作，可能更適合保持索引開啟。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>極致效能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>啟用極致效能電源計畫。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果您在未接電源的筆記型電腦上使用，或需要降低耗電，此功能可能會顯著增加耗電，影響電池續航力。</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>停用「關閉網路節能」？</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>啟用「關閉網路節能」？</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>是，停用</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>是，啟用</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>變更此設定將重新啟動所有網路連線。</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>這可能導致不穩定，甚至使您從進行中的對戰斷線。是否繼續？</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>疊加層衝突</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>仍要繼續</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>「遊戲內疊加層」目前已啟用。啟用此功能將關閉它。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>注意 — 啟用高效能之前</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>此模式會套用多項系統調整。它將重新啟動您的網路、停用遊戲內疊加層，並需要重新啟動電腦才能完成所有變更。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>是，啟用高效能</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>偵測到</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>已傳送封包</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>已接收封包</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>保持登入。</translation>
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
        <translation>優先順序已變更！</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>您的偏好已儲存。</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>優先順序未變更</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>無法儲存您的偏好。</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>流量整形器</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>智慧模式已啟用！</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量將根據您的頻寬狀況動態調整。</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>智慧模式已停用！</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量將不再根據您的頻寬狀況動態調整。</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>限制未變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>優先順序已還原為預設！</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>您的偏好已被移除。</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>將優先順序重設為預設</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>這會將所有應用程式的優先順序重設為預設（次要優先順序）。您在&apos;我的優先順序&apos;中的設定將被移除。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否繼續？</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>限制 Morvane 以外連線的速度</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>智慧模式</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>根據您的頻寬使用情況動態限制流量，僅在代理變慢時啟用。</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>重設優先順序</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Windows 處理程序</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非頻寬有限，否則我們不建議只使用一條路由。&lt;b&gt; 您的遊戲體驗可能會受影響 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>語言已變更為 </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
</TS>
