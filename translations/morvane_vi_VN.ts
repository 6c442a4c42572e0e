<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Ứng dụng thêm trong tháng qua</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Tổng số ứng dụng hỗ trợ</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Tổng kết nối tuần này</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Số máy chủ</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Giới thiệu Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Đã cập nhật danh sách cho phép!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>Đã thêm %1 %2 vào danh sách cho phép.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Giữ nguyên các ứng dụng thiết yếu</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Tiến trình đang chạy</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Thêm vào danh sách cho phép</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Chọn tệp .exe hoặc kéo và thả vào đây</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Chọn tệp</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>Chọn từ các tiến trình đang hoạt động</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>Thêm máy chủ</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (mặc định)</translation>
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
        <translation>Nhập host hoặc IP máy chủ</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Host này đang được giám sát.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Hãy thử host hoặc địa chỉ IP khác. &lt;a href=&quot;#&quot;&gt;Thử lại&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Ưu tiên tuyến cục bộ</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>Morvane sẽ ưu tiên các tuyến từ vị trí của bạn</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Ưu tiên tuyến IPv6</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>Morvane sẽ ưu tiên các tuyến IPv6</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>Tải từ CDN của Morvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Dùng máy chủ game cụ thể</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Tuyến TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Tuyến UDP</translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation>Tuyến Plexaro®</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>Đông Hoa Kỳ 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Bắc Virginia / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>Đông Hoa Kỳ 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Ohio / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>Tây Hoa Kỳ 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Bắc California / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>Tây Hoa Kỳ 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Oregon / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Miền Trung / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>Tây Canada</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>Calgary / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>Miền Trung / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud Đông</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>Đông Hoa Kỳ / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Tây</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>Tây Hoa Kỳ / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Trung Âu 1</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Trung Âu 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Zurich / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>Bắc Âu</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>Stockholm / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>Nam Âu 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Milan / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Nam Âu 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>Tây Ban Nha / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>Tây Âu 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ireland / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>Tây Âu 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>London / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>Tây Âu 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>Paris / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Cape Town / af-south-1</translation>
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
        <translation>Trung Đông (Trung tâm)</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>UAE / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Trung Đông (Nam)</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrain / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>Châu Á TBD Đông 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Hồng Kông / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>Châu Á TBD Đông 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Đài Bắc / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>Châu Á TBD ĐB 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokyo / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>Châu Á TBD ĐB 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Seoul / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>Châu Á TBD ĐB 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Osaka / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>Châu Á TBD Nam 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>Châu Á TBD Nam 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Hyderabad / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>Châu Á TBD ĐN 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Singapore / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>Châu Á TBD ĐN 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>Châu Á TBD ĐN 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Jakarta / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>Châu Á TBD ĐN 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Melbourne / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>Châu Á TBD ĐN 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Malaysia / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>Châu Á TBD ĐN 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>New Zealand / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>Châu Á TBD ĐN 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Thái Lan / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Mở bất kỳ ứng dụng nào và tận hưởng</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Khi bạn mở một ứng dụng đã tối ưu, dữ liệu của nó sẽ hiện ở đây</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>Không thể mở URL </translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation> trong trình duyệt.</translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation>Kiểm tra quy tắc proxy từ WS</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>Gói cập nhật %1 bị từ chối: chữ ký không hợp lệ</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>Áp dụng tuyến</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Hãy chọn khu vực hoặc máy chủ trước.</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Lỗi danh mục ứng dụng</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Đo băng thông</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>OK, bắt đầu kiểm tra</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Chuẩn bị kiểm tra kết nối của bạn</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Cần đo tốc độ để áp dụng ưu tiên lưu lượng cho mạng của bạn.</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Trong lúc kiểm tra, internet của bạn có thể tạm thời không ổn định.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Để có kết quả chính xác hơn, hãy tạm dừng các lượt tải xuống và tránh dùng thiết bị khác trong mạng.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Bài kiểm tra này giúp chúng tôi xác định băng thông tốt nhất để tối ưu kết nối của bạn.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>Đã xong kiểm tra</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Đang kiểm tra kết nối...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Đây là băng thông đo được cho kết nối của bạn.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Vui lòng chờ trong khi chúng tôi đo băng thông tối đa của kết nối.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Kiểm tra thất bại</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Có thể do sự cố mạng hoặc lỗi tạm thời.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Mạng chính</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>Theo lần đo tốc độ ngày %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Đặt thủ công ngày %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Theo dõi băng thông</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Đo tốc độ</translation>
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
        <translation>Dành cho bạn</translation>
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
        <translation>Đề xuất</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Game này không hỗ trợ chọn máy chủ %1.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Chọn máy chủ khác</translation>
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
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | giây</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Giao thức TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Giao thức UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Giao thức hướng kết nối cho phép truyền tin tin cậy với nhiều tính năng.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Giao thức truyền thời gian thực không kết nối cho tốc độ nhanh hơn nhưng kém tin cậy.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Phiêu lưu</translation>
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
        <translation>Thẻ bài</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Co-op</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Đối kháng</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Kinh dị</translation>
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
        <translation>Đua xe</translation>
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
        <translation>Bắn súng</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Mô phỏng</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Thể thao</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Chiến thuật</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Sinh tồn</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Thủ thành</translation>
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
        <translation>Theo lượt</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>Muốn máy chủ của bạn ở đây?</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Không có gì khớp với tìm kiếm hoặc bộ lọc.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Khám phá lựa chọn khác. &lt;a href=&quot;#&quot;&gt;Xem tất cả game&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Đến Kết nối</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Chi tiết kết nối %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation>Máy chủ Morvane</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Máy chủ game</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Giao thức / Cổng</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Ping gần nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Byte đã gửi</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Byte đã nhận</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Trạng thái chung</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Kết nối dữ liệu</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Biểu đồ ping</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Chi tiết tuyến</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>Sức khỏe kết nối</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Trạng thái sức khỏe kết nối</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Ổn định – Kết nối tốt, dao động nhỏ
2. Không ổn định – Dao động rõ, có thể ảnh hưởng đến game
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Ổn định</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Không ổn định</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>ĐÃ XONG,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>CHƠI THÔI!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>Bạn đã cấu hình ứng dụng đầu tiên!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>Giờ chỉ cần mở game và tận hưởng trọn vẹn trải nghiệm Morvane.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Thêm game khác</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Chơi ngay</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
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
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>Máy chủ Morvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Máy chủ game</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet không hoạt động</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet đã bật</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Cần chú ý. Chỉ một giao diện có dịch vụ hoạt động; Multi Internet hiện không hoạt động. Bạn cần từ 2 giao diện trở lên.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng nhiều kết nối cùng lúc để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Chi tiết kết nối</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>Chưa cấu hình ứng dụng nào</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Thêm ứng dụng để cấu hình tuyến tối ưu, cải thiện độ ổn định và ping.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>Cần trợ giúp? Chạy &lt;a href=&quot;#&quot;&gt; Thiết lập nhanh &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Bạn muốn kiểm tra ping ở đâu?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Chọn game và máy chủ cần phân tích. Bỏ chọn những gì không cần, hoặc giữ tất cả để kiểm tra mọi máy chủ hiện có.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 khu vực máy chủ khả dụng</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Đổi game</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Khu vực máy chủ</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Vị trí máy chủ</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Không đo được ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Có thể do máy chủ hoặc lỗi tạm thời. Vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 phút</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Giao thức máy chủ</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping hiện tại</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation>Tốt</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Khá</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Kém</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Không phản hồi</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Chưa đo</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>Đã áp dụng DNS mặc định của Windows!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Cài đặt DNS đã được đặt lại về mặc định của Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Đang làm mới danh sách DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Đang kiểm tra mọi máy chủ DNS và cập nhật thứ hạng.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>Đã áp dụng DNS nhanh nhất!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Kết nối của bạn đang dùng máy chủ DNS nhanh nhất hiện có.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>Đã áp dụng DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Kết nối của bạn đang dùng máy chủ DNS đã chọn.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Không thể áp dụng máy chủ DNS. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Cập nhật lúc %1</translation>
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
        <translation>&gt; 200 ms hoặc không phản hồi</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>Không thể hoàn tất kiểm tra DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Quá trình phân tích tự động bị gián đoạn.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Thử lại&lt;/a&gt; hoặc quay lại sau.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>Trình tối ưu DNS không hỗ trợ mạng chỉ có IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Hãy kết nối hoặc cấu hình mạng dùng IPv4 để bật tính năng này.</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Đang khởi động lại proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Xóa ngoại lệ</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Bạn có chắc muốn xóa các ngoại lệ này? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Bạn có chắc muốn đặt lại cài đặt?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Khám phá Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Làm quen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Trình quét</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Thời gian thực</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Kiểm tra ping</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Không hiện lại</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Đây là gì?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Cổng mạng: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Không tìm thấy cổng mạng: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Phát hiện tăng vọt (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Phát hiện mất gói</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Phân giải DNS quá thời gian</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Tra cứu host %1 thất bại: %2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>Tra cứu host %1 thất bại: không tìm thấy địa chỉ</translation>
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
        <translation>Cổng mạng</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Trình quét</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Giám sát thời gian thực</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping cho game</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Cách hoạt động</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Đã bắt đầu giám sát</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Đã dừng giám sát</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Đích</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Đã cập nhật sơ đồ.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Cập nhật sơ đồ thất bại. Hãy thử lại</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Sơ đồ tuyến game</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Làm mới sơ đồ</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping ước tính (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping ước tính</translation>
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
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Đích</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Kết nối tới %1 đã tạm dừng — hãy chọn máy chủ khác</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>Máy chủ &apos;%1&apos; hiện không khả dụng. Hãy đổi máy chủ để giữ kết nối được tối ưu.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Quy tắc kết nối đã được cập nhật</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Chúng tôi đã cập nhật khu vực mạng cho châu Á và châu Đại Dương.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Với việc bổ sung châu Đại Dương, một số quy tắc hiện có có thể cần cập nhật. Bạn đang có quy tắc kết nối dùng châu Á, bạn có muốn đổi không?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Đổi sang châu Đại Dương</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Giữ châu Á</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>Đã tắt Traffic Shaper</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Chúng tôi phát hiện phần mềm “Dr.Web” được cài trên hệ thống của bạn.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Phần mềm này xung đột với Traffic Shaper, nên tính năng đã tự động tắt để tránh lỗi kết nối. Vui lòng gỡ “Dr.Web” để tiếp tục dùng Traffic Shaper.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>Phát hiện xung đột với WinDivert!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Bạn đang dùng phần mềm sử dụng driver &quot;WinDivert&quot;. Điều này có thể làm gián đoạn mọi kết nối của bạn.</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>Vui lòng tắt các phần mềm khác như &quot;GoodbyeDPI&quot; để tiếp tục dùng Morvane ở chế độ WFP. Bạn cũng có thể chuyển sang chế độ NDIS cũ, nhưng một số tính năng của Morvane sẽ không khả dụng.</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Chuyển sang NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>Tắt tối ưu cho [%1]</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Kết nối này sẽ dừng. Để tối ưu lại, bạn cần bật lại công tắc.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Có, tắt</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>Phiên đăng nhập đã hết hạn</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Vui lòng đăng nhập lại</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>OK, đóng</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>Mật khẩu đã hết hạn</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Vì lý do bảo mật, bạn cần đặt lại mật khẩu.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Bạn sẽ bị ngắt kết nối, các kết nối sẽ bị gián đoạn.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Hãy đăng nhập bằng mật khẩu mới để tiếp tục.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nhanh nhất</translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation>Xếp hạng máy chủ DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Thời gian phản hồi DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>DNS hiệu quả giúp phân giải địa chỉ nhanh hơn, cho kết nối nhanh và ổn định hơn.</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Cập nhật phân tích DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Đặt lại mặc định Windows</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>Phản hồi TB</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Mục DNS này là DNS cục bộ/Windows và có thể được lưu đệm, nên không đo chính xác được thời gian phản hồi.</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Chưa đo</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Không phản hồi</translation>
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
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nhanh nhất</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Chọn nhanh nhất</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Chọn</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>Trạng thái máy chủ DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS chuyển đổi địa chỉ các trang web bạn truy cập. Tại đây bạn thấy máy chủ DNS phản hồi nhanh thế nào, cho biết nó có hoạt động tốt và đủ nhanh không.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Phản hồi trung bình</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Không phản hồi</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Chậm nhất</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nhanh nhất</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Không xác định được máy chủ DNS của hệ thống</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Mạng cục bộ</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Máy chủ DNS cục bộ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Phân giải DNS không hoạt động, hãy kiểm tra cấu hình DNS</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>Đang kiểm tra máy chủ DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Chỉ mất vài giây...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Đã xảy ra lỗi khi tải</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>Thêm App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Chưa có ngoại lệ</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Thêm ứng dụng để bỏ qua giới hạn tốc độ. Dữ liệu sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Tải không giới hạn? &lt;a href=&quot;#&quot;&gt; Thêm ứng dụng &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Xóa ngoại lệ</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Bạn có chắc muốn xóa tất cả ngoại lệ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>Thêm ngoại lệ</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Chọn ứng dụng bỏ qua giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Vị trí</translation>
    </message>
</context>
<context>
    <name>ExportResultButton</name>
    <message>
        <source>Export result</source>
        <translation>Xuất kết quả</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>ứng dụng</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Tìm hiểu cách thiết lập game.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Đây là mô phỏng cấu hình tuyến. Sau khi xong hướng dẫn, hãy làm theo chỉ dẫn để thiết lập game của bạn.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Bỏ qua hướng dẫn</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation>Xem lại hướng dẫn</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Thoát hướng dẫn</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Nếu thoát bây giờ, tiến trình sẽ không được lưu.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Tiếp tục hướng dẫn</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Có, thoát hướng dẫn</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Chọn game hoặc ứng dụng cần tối ưu</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Dùng ô tìm kiếm để nhanh chóng tìm ứng dụng bạn muốn tối ưu.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Chọn khu vực hoặc máy chủ cho %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Nhấn vào đây để mở danh sách máy chủ.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Bạn có thể chọn Tự động, Thủ công hoặc Cộng đồng nếu có.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Chọn loại tuyến</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Tự động:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> tự động chọn tuyến tốt nhất cho kết nối của bạn.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Thủ công:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> cho phép bạn tự chọn máy chủ.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Cộng đồng:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> cho phép kết nối qua máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Các loại tuyến khả dụng tùy thuộc vào ứng dụng đã chọn.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Nếu một tùy chọn không khả dụng hoặc không hiển thị, loại tuyến đó không được hỗ trợ cho ứng dụng này.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Chọn cách kết nối</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Chọn &quot;Tất cả khu vực&quot; khi có để đạt kết quả tốt nhất, hoặc chọn khu vực bạn muốn.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> Trước tiên chọn khu vực, sau đó chọn máy chủ Morvane bạn muốn.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Chọn một máy chủ cộng đồng từ đối tác của chúng tôi để tối ưu và chơi.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Để có kết quả tốt nhất, hãy chọn máy chủ đích của game (không nhất thiết là máy chủ gần nhà bạn nhất) có độ trễ thấp nhất.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Tùy chọn nâng cao</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Chuyển hướng đăng nhập:</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Khi bật, Morvane gửi đăng nhập của bạn qua máy chủ của chúng tôi. Lưu ý: không phải game nào cũng có tùy chọn này.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Tối ưu lại:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Làm mới tuyến của game, nhưng bạn có thể mất kết nối trong giây lát.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Cài đặt nâng cao:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Tại đây bạn có thể chỉnh thêm tùy chọn cho kết nối, như ưu tiên tuyến cục bộ.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Chỉ dùng các tính năng này nếu bạn hiểu về cài đặt mạng hoặc gặp khó khăn khi vào sảnh game.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Sẵn sàng tối ưu</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Giờ hãy nhấn &quot;Áp dụng tuyến&quot; để tối ưu kết nối.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Tìm hiểu cách cấu hình tuyến</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Bắt đầu từng bước</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Bạn chưa hoàn thành hướng dẫn</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Tiếp tục hướng dẫn</translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation>Tìm hiểu thêm </translation>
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
        <translation>Lỗi mạng %1: %2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>Tệp tải &quot;%1&quot; lớn hơn %2 byte</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>Chuyển hướng &quot;%1&quot; sang máy chủ khác (&quot;%2&quot;) đã bị từ chối</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>Trang lỗi của &quot;%1&quot; (HTTP %2) lớn hơn %3 byte</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>Khám phá và chơi</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>Chơi trên những máy chủ cộng đồng tốt nhất với tối ưu Morvane miễn phí, cho hiệu năng mạng tốt hơn trong các trận riêng tư.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation>Không thể chuyển trạng thái</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>Không thể khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Ethernet tiết kiệm năng lượng (EEE) giảm tiêu thụ điện khi ít hoạt động dữ liệu nhưng ảnh hưởng đến hiệu năng. Để tắt EEE ngay, cần khởi động lại các bộ điều hợp mạng và các kết nối internet sẽ bị gián đoạn.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Tắt EEE và khởi động lại các bộ điều hợp mạng ngay?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Chọn khu vực hoặc máy chủ</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>Không thể áp dụng tuyến.</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>Hãy chọn khu vực hoặc máy chủ khác và thử lại.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Đã đặt lại cài đặt.</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>Đã bật lớp phủ!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Mở game và xem dữ liệu.</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Bật lớp phủ trong game</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Để bật tính năng này, chúng tôi cần thay đổi một số cài đặt cho bạn.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Việc này có thể gồm:&lt;br&gt; • Bật &quot;Giám sát dữ liệu phần cứng&quot; trong &lt;i&gt;Cài đặt chung&lt;/i&gt;; và/hoặc&lt;br&gt; • Tắt tùy chọn &quot;Tắt bộ đếm hiệu năng Windows&quot; trong &lt;i&gt;Tinh chỉnh hệ thống&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Nếu không, lớp phủ sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Khởi động lại PC để áp dụng thay đổi</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Áp dụng thay đổi</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Đặt lại cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Thao tác này sẽ đặt lại cài đặt tuyến của ứng dụng, xóa mọi tuyến đã áp dụng và cấu hình nâng cao.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Bạn có muốn tiếp tục? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Tối ưu tuyến thành công.</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>Không thể tối ưu tuyến.</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>Vui lòng thử lại sau ít phút.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Có vẻ máy chủ đã chọn đang tạm nghỉ.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Chọn máy chủ khác để chơi mượt mà. &lt;a href=&quot;#&quot;&gt; Đổi máy chủ &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Chưa có tuyến game</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Chọn tuyến để cải thiện trải nghiệm chơi. Sơ đồ sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Cần hướng dẫn? &lt;a href=&quot;#&quot;&gt; Hướng dẫn &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation>1 ngày+</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Tuyến IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Tuyến IPv4</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Chọn máy chủ khác</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Chuyển hướng đăng nhập</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Tối ưu lại</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Bạn có thể xem các tùy chọn này sau. Nhấn tiếp để tiếp tục.</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Tối ưu lại mọi tuyến</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Bạn thực sự muốn tối ưu lại mọi tuyến? Việc này có thể mất vài giây.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Có, tối ưu lại</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Đã tắt tuyến.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Chọn châu lục hoặc khu vực gần máy chủ game nhất để có hiệu năng tốt nhất.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Hiện dữ liệu kết nối và hiệu năng phần cứng</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Bật lớp phủ game để xem ping và hiệu năng phần cứng theo thời gian thực ngay trên màn hình khi chơi. Theo dõi tốc độ kết nối và mức dùng hệ thống mà không cần rời game.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Tắt cài đặt tối ưu. Có thể gây mất kết nối.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Yêu cầu game</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Không thấy thứ bạn cần? &lt;a href=&quot;#&quot;&gt; Yêu cầu game &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Tắt %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 kết quả</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Tìm game</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Không tìm thấy &quot;%1&quot;. Game có thể hiện chưa hỗ trợ đo ping.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Không đo được ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Có thể do máy chủ hoặc lỗi tạm thời. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Tất cả chương trình</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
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
        <translation>Giả lập</translation>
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
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>Sau khi khởi động lại, driver NDIS sẽ được kích hoạt.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Đã đặt lại cài đặt!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Mọi cài đặt đã về mặc định.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>Không thể cài driver NDIS. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Đang đặt lại...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>Chúng tôi sẽ báo khi việc đặt lại cài đặt mạng Windows hoàn tất.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>Cài đặt thành công!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Bạn cần khởi động lại PC để dùng driver NDIS.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Đặt lại cài đặt mạng Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Kết nối internet sẽ tạm thời khởi động lại để áp dụng các thay đổi này. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Đặt lại mọi cài đặt về mặc định</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Bạn có chắc muốn đặt lại mọi cài đặt về mặc định?</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Khởi động lại PC để áp dụng thay đổi</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>Sau khi khởi động lại, việc đặt lại cài đặt mạng Windows sẽ được áp dụng hoàn toàn.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>Không thể đặt lại cài đặt mạng Windows. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Về mặc định</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Hành vi ứng dụng</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Khởi chạy cùng Windows</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>Morvane tự khởi động khi bạn bật
PC.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Thu nhỏ xuống khay khi đóng</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>Đóng cửa sổ vẫn giữ Morvane chạy
ở chế độ nền.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Báo khi kết nối bắt đầu</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>Nhận thông báo khi kết nối Morvane bắt đầu.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Báo khi máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Nhận thông báo nếu máy chủ của bạn ngừng hoạt động.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Tùy chọn nâng cao</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Giám sát dữ liệu phần cứng</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Hiện hiệu năng PC trên trang chủ
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS hiện chưa được cài</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS là driver cũ và không hỗ trợ một số tính năng.
Chúng tôi khuyên dùng WFP, driver hiện đại của chúng tôi.
Chỉ cài NDIS nếu bạn gặp sự cố với WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>Bạn có muốn tiếp tục cài NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Đang cài NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Cài NDIS</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>Không thể thay đổi khởi động</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - driver WFP không khả dụng</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Vui lòng khởi động lại hệ thống để dùng driver NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Cũ - driver NDIS không khả dụng</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Không thể đổi phương thức chuyển hướng gói</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Tối đa (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Tối thiểu (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Đã đổi kích thước cửa sổ</translation>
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
        <translation>Mức dùng</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Cần trợ giúp? Nhận hỗ trợ qua các kênh dưới đây.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Liên hệ hỗ trợ</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Tham gia cộng đồng</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>Mất kết nối?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Quét bằng thiết bị khác để được trợ giúp.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>Tìm câu trả lời cho các câu hỏi thường gặp và cách tận dụng tối đa Morvane.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Nhận trợ giúp bạn cần từ đội ngũ hỗ trợ tận tâm của chúng tôi.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Tham gia máy chủ Discord của chúng tôi để được hỗ trợ theo thời gian thực từ cộng đồng game thủ.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Đến</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Kết quả ping trước đây</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Kết quả gần nhất </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Thông tin phần cứng</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Đến Cài đặt chung</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Ứng dụng mới thêm</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Áp dụng phím tắt để khởi động lại mọi kết nối</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>Bạn có chắc muốn tạo phím tắt để nhanh chóng khởi động lại mọi kết nối Morvane?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Có, áp dụng</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>Đã áp dụng phím tắt!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>Đã tạo phím tắt để khởi động lại mọi kết nối Morvane.</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Phím tắt khởi động lại mọi kết nối</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Khi bạn nhấn phím tắt, kết nối
sẽ nhanh chóng khởi động lại.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Chọn một phím</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Bạn đã nhận được </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Vật phẩm hiếm!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>đồng hành cùng bạn trong game!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Nhận</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Mở ra và khám phá</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>Bạn muốn tự đặt thủ công?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>Dữ liệu không chính xác?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>Kiểm tra thất bại. Bạn có thể tự đặt tốc độ tải xuống và tải lên để tiếp tục.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Bạn có thể tự đặt băng thông tải xuống và tải lên cho kết nối.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Tải xuống (Mbps)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>Số nguyên từ 1 đến 1.000.000</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Tải lên (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Không nhập giá trị cao hơn băng thông thực tế. Việc này có thể ảnh hưởng xấu đến khả năng ưu tiên.</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Traffic Shaper không tương thích với phần mềm “Dr.Web”.</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Để dùng tính năng này, bạn cần gỡ Dr.Web khỏi máy tính.&lt;br&gt; Sau khi gỡ, hãy khởi động lại PC để dùng Traffic Shaper.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Traffic Shaper không hỗ trợ chế độ NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Chuyển sang chế độ WFP tại &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng gói&lt;/a&gt; trong Cài đặt chung để dùng Traffic Shaper.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Nhấn để bật Traffic Shaper</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Giảm tắc nghẽn và cải thiện độ ổn định.</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà cung cấp:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 giao diện:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 công khai:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 công khai:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Cảnh báo:</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>Multi Internet hiện không hoạt động, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>bạn cần chọn ít nhất hai giao diện mạng có dịch vụ đang hoạt động.</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Đã đặt ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Các kết nối đã được ưu tiên như bạn chọn. Multi Internet đang hoạt động.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Không thể đặt ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Vui lòng kiểm tra cấu hình và thử lại.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Đặt thứ tự ưu tiên mạng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Chọn mức ưu tiên cho từng mạng.</translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Kết quả từ lịch sử</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà cung cấp internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Vị trí người dùng</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Dữ liệu phiên trước</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Đánh giá kết nối</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Chưa có kết nối</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Xem dữ liệu phiên trước tại đây và đánh giá chất lượng.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Sẵn sàng tối ưu? &lt;a href=&quot;#&quot;&gt; Thêm kết nối &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>Giới hạn ở %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Đang kết nối tài khoản %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Vui lòng tiếp tục đăng nhập trên trình duyệt.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Không mở được?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Đang phân tích tuyến</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Tất cả khu vực</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Châu Nam Cực</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>NỀN TẢNG</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>TỐI ƯU GAME</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>BẰNG AI</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>Ping thấp hơn mỗi trận</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>Tuyến thông minh</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>Kết nối ổn định</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>trò chơi được hỗ trợ</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>điểm chuyển tiếp</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>đột biến ping trung bình</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Đang tải ứng dụng</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Đang tải cấu hình</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Xác minh reCAPTCHA thất bại.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Đăng nhập thất bại sau reCAPTCHA.</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Không thể lấy thông tin phần cứng.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Đang đăng nhập</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>Không thể bảo vệ thông tin đăng nhập đã lưu: %1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>Không thể đọc mật khẩu đã lưu: %1</translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>Hoặc tiếp tục với</translation>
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
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Đăng ký</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>Nhập email</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email không được để trống</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Vui lòng nhập email hợp lệ</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Mật khẩu không được để trống</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Duy trì đăng nhập</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Email này đã liên kết với Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Vui lòng đăng nhập bằng tài khoản Discord để tiếp tục.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Email này đã liên kết với Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Vui lòng đăng nhập bằng tài khoản Google để tiếp tục.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Email này đã liên kết với Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Vui lòng đăng nhập bằng email và mật khẩu để tiếp tục.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Phương thức đăng nhập này gặp sự cố.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Vui lòng thử lại bằng email và mật khẩu.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Đăng nhập thất bại.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>Email hoặc mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>Email chưa được duyệt.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Vui lòng đăng nhập tại %1 để kích hoạt tài khoản.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Cần xác nhận email.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Vui lòng xác nhận email.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Không được phép truy cập.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Bạn không thể tham gia bản beta kín này.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>Máy chủ xác thực đã thay đổi.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Vui lòng nhập lại email và mật khẩu.</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Cần kiểm tra bảo mật.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Vui lòng hoàn tất kiểm tra bảo mật để tiếp tục.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Tài khoản của bạn cần giải một thử thách,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>nhấn vào đây</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Kiểm tra bảo mật thất bại.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Mã reCAPTCHA không hợp lệ. Vui lòng</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>thử lại</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>Mã reCAPTCHA đã hết hạn. Vui lòng</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Mật khẩu của bạn đã hết hạn.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Để bảo vệ tài khoản tốt hơn, chúng tôi đề nghị bạn </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>đặt lại ngay</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Cảnh báo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Đã xảy ra lỗi không mong muốn.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Vui lòng thử lại sau. Nếu sự cố vẫn tiếp diễn, hãy liên hệ Trung tâm hỗ trợ </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tại đây</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Đăng nhập %1 của bạn cần được xác nhận!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>Đến cổng Morvane</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Đang tìm bản cập nhật... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>Đã xóa máy chủ</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Nhật ký đã ghi</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Thời gian | Sự kiện</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>Bạn có tin nhắn mới</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 mới</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>tin nhắn</translation>
    </message>
    <message>
        <source>message</source>
        <translation>tin nhắn</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Khôi phục cửa sổ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Chào mừng đến với Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Ping thấp nhất, không mất gói chỉ trong chưa đầy 60 giây.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Chọn game, phần còn lại để chúng tôi lo.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Tự khám phá</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Thay đổi chưa lưu</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Cài đặt chưa được lưu. Bạn thực sự muốn rời đi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Có, tôi muốn rời đi</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>TRẢI NGHIỆM </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>CHƠI GAME</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> CỦA BẠN</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>ĐÃ ĐƯỢC TỐI ƯU</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>&lt;b&gt;Công nghệ tối ưu bằng AI&lt;/b&gt; của chúng tôi đảm bảo kết nối ổn định.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>ĐÃ ĐẾN LÚC ĐƯA</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>KẾT NỐI CỦA BẠN LÊN</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>TẦM CAO MỚI!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Có &lt;b&gt;hơn 2000 tựa game&lt;/b&gt; để bạn &lt;br&gt;chơi online với &lt;b&gt;chất lượng&lt;/b&gt; và&lt;br&gt;&lt;b&gt;tốc độ&lt;/b&gt; kết nối.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>VÌ SAO BẠN CHỌN CHÚNG TÔI ĐỂ NÂNG TẦM&lt;br&gt; &lt;b&gt;TRẢI NGHIỆM&lt;/b&gt; CHƠI GAME?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS thấp, game giật lag</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Không tối ưu được tuyến máy chủ</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Hệ thống làm chậm hiệu năng</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping cao, phản hồi chậm</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Khó chọn máy chủ có độ trễ thấp nhất</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Kết nối không ổn định hoặc dao động</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Chào mừng đến với Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Ping thấp nhất, không mất gói chỉ trong chưa đầy 60 giây.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Chọn game, phần còn lại để chúng tôi lo.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Tự khám phá</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>THIẾT LẬP</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>NHANH</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Đã hiểu!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation>Không thể áp dụng tuyến. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Áp dụng tuyến</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>Proxy Morvane hiện đang tắt</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>Để tối ưu kết nối này, cần bật proxy Morvane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Bật và áp dụng tuyến</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Đổi máy chủ</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Máy chủ hiện không khả dụng</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Hãy chọn máy chủ khác để giữ kết nối.</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Bạn có thể sao chép thông báo lỗi bên dưới và liên hệ đội hỗ trợ</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Thông báo lỗi:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Kênh hỗ trợ của chúng tôi</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>OK, đóng</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Đang chạy: %1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Vui lòng khởi động lại hệ thống để dùng driver NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Lỗi proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Không có phương thức chuyển hướng gói nào</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Đang khởi động proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Đang dừng proxy</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Đang đổi chuyển hướng gói</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>sang %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>Driver Morvane chưa được cài hoặc không tải được. Vui lòng khởi động lại máy và cài lại Morvane; nếu lỗi vẫn còn, hãy liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>Phát hiện phiên bản driver không hợp lệ. Vui lòng cài lại Morvane; nếu sự cố vẫn còn, hãy liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy không hoạt động</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Có vẻ tường lửa đang chặn driver Morvane. Phương thức chuyển hướng gói sẽ được thay đổi để thử khắc phục.</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>Tường lửa đã chặn Morvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>Vui lòng tắt tường lửa hoặc thêm Morvane vào ngoại lệ. Nếu lỗi vẫn còn, hãy liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>Tắt tối ưu Morvane</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Mọi kết nối đang hoạt động sẽ dừng. Bạn sẽ không thể tối ưu ứng dụng nào cho đến khi bật lại công tắc.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>Có, tắt?</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>Đang đóng Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>Phiên đã kết thúc, hãy đăng nhập lại</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>Mật khẩu hết hạn</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>Lỗi danh mục ứng dụng</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 chưa được tối ưu</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>Không có tuyến nào tới máy chủ của nó. Morvane đang đo lại các tuyến.</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>Không thể lưu một cài đặt</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>Ổ đĩa có thể đã đầy. Morvane sẽ tiếp tục thử và lưu lại ngay khi có chỗ trống.</translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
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
        <translation>Đề xuất</translation>
    </message>
</context>
<context>
    <name>Morvane_Page</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Không có tuyến tới máy chủ kiểm tra</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>Hết thời gian</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Thống kê MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Hiển thị các chặng mà kết nối đi qua để tới máy chủ. Giúp bạn phát hiện chậm trễ hoặc mất dữ liệu trên đường đi.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Định tuyến</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Mất</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Tốt nhất</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Tệ nhất</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Gần nhất</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Độ trễ (còn gọi là ping) là thời gian dữ liệu đi từ thiết bị của bạn tới máy chủ và quay lại. Độ trễ thấp hơn nghĩa là phản hồi nhanh hơn.</translation>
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
        <translation>Đã đặt ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Các kết nối đã được ưu tiên như bạn chọn. Multi Internet đang hoạt động.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Đã làm mới mạng</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Đã liệt kê mọi mạng khả dụng cho Multi Internet.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Đã đổi ưu tiên mạng</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Internet sẽ ngắt trong giây lát để thay đổi có hiệu lực.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Nếu không áp dụng bây giờ, cài đặt sẽ có hiệu lực vào lần khởi động lại PC tiếp theo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Tôi sẽ làm sau</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Có, khởi động lại kết nối</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Tính năng này bị chặn trên hệ thống của bạn</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane không truy cập được tài nguyên hệ thống cần để chạy tính năng này.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Muốn biết nguyên nhân có thể là gì? &lt;a href=&apos;#&apos;&gt;Xem các giải pháp&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Vì sao tính năng này không khả dụng?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Có gì đó trên hệ thống đang ngăn Morvane chạy tính năng này.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Nguyên nhân có thể:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Thiếu quyền quản trị khi cài đặt</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Cài driver lỗi, cần cài lại</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Bản cập nhật Windows gần đây</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Driver không được hỗ trợ</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Bạn có thể thử:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>Chạy Morvane với quyền quản trị và thử lại</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Khởi động lại PC và thử lại</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>Gỡ và cài mới hoàn toàn Morvane</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Nếu lỗi vẫn còn, vui lòng</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>liên hệ hỗ trợ</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Dùng nhiều kết nối cùng lúc để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Làm mới mạng</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Xem có mạng mới nào không.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Dữ liệu của tôi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà cung cấp internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Liên kết tiếp thị của tôi</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Đã sao chép liên kết</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane BẬT</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane TẮT</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Không tìm thấy thứ bạn cần?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Yêu cầu ứng dụng</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà cung cấp:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 giao diện:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 công khai:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 công khai:</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet không hoạt động</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet đã bật</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Cần chú ý. Chỉ một giao diện có dịch vụ hoạt động; Multi Internet hiện không hoạt động. Bạn cần từ 2 giao diện trở lên.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng nhiều kết nối cùng lúc để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Tuyến:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Không thể dò mạng bằng %1 vì nhà mạng giới hạn số yêu cầu.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Đổi phương thức sang %1 và thử lại?</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>Cài đặt mạng Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Đặt lại cài đặt mạng của hệ thống
về mặc định.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Đặt lại cài đặt mạng</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Tin tức mới</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Xem tất cả bài viết</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Xem ngay!</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation>Không phát hiện kết nối internet.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Kiểm tra kết nối hoặc liên hệ nhà mạng. Nếu internet vẫn hoạt động, hãy liên hệ đội hỗ trợ của chúng tôi.</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>Multi Internet cần chú ý — không hoạt động.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>Giao diện %1 đã ngắt; chỉ còn %2 giao diện hoạt động. &lt;br&gt;&lt;br&gt;Mở Multi Internet để kiểm tra.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>Giao diện %1 đã ngắt; chỉ còn %2 giao diện hoạt động. </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;Mở Multi Internet&lt;/a&gt; để kiểm tra.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>Đã gửi yêu cầu game!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Chúng tôi sẽ sớm xem xét yêu cầu của bạn.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Đã đạt giới hạn yêu cầu</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Bạn đã đạt giới hạn. Hãy thử lại sau 24 giờ.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Không thể gửi yêu cầu. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Khởi động lại máy tính để áp dụng thay đổi.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>Một số tinh chỉnh hệ thống cần khởi động lại để có hiệu lực.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Không thể dò mạng bằng mọi phương thức hiện có</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>Morvane có thể hoạt động không đúng. Vui lòng liên hệ hỗ trợ.</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Bạn có tin nhắn mới</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 mới</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>tin nhắn</translation>
    </message>
    <message>
        <source>message</source>
        <translation>tin nhắn</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>Ối! Bạn đang ngoại tuyến</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Chúng tôi sẽ tự kết nối lại ngay khi có internet.</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>Tùy chọn tối ưu</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Tối ưu thời gian thực</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Giám sát mạng theo thời gian thực và tự động
đổi tuyến khi phát hiện đường tốt hơn.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Tối ưu thông minh</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Bỏ qua các tuyến ít tiềm năng, chỉ tập trung
vào những tuyến thực sự cải thiện kết nối.
Giúp tối ưu nhanh và hiệu quả hơn.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Dùng tuyến kép</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Kết nối có thêm một cầu nối trên đường đi,
giúp bạn tới đích nhanh hơn và giảm
ping, nhưng chặng thêm này có thể tăng khả năng
mất gói.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>Đã bật tuyến kép!</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>Đã tắt tuyến kép!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Đã bật cấu hình.</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Đã tắt cấu hình.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Mức độ chính xác tối ưu</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Tối ưu chính xác cao kiểm tra nhiều đường hơn
để chốt tuyến tốt nhất nhưng có thể lâu hơn một chút.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Đã đặt mức độ chính xác tối ưu: %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Đã thay đổi cấu hình.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Giao thức phân tích tuyến</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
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
        <translation>Phiên bản IP để phân tích tuyến</translation>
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
        <translation>Sẵn sàng tối ưu?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Thêm game hoặc ứng dụng để có tuyến kết nối tốt nhất.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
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
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Tăng tốc PC</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Tinh chỉnh hệ thống</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Dọn RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Tối ưu DNS</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Tăng cường hiệu năng hệ thống</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Hiệu năng cao</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping hiện tại</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation>Độ trễ (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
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
        <translation>Ping hiện tại</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet không hoạt động</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet đã bật</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Cần chú ý. Chỉ một giao diện có dịch vụ hoạt động; Multi Internet hiện không hoạt động. Bạn cần từ 2 giao diện trở lên.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng nhiều kết nối cùng lúc để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Kiểm tra ping khu vực thất bại</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Đang đo ping các khu vực game đã chọn</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Đã xong kiểm tra ping khu vực</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Có thể do sự cố mạng hoặc lỗi tạm thời.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Chỉ mất vài giây...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Xem kết quả ping khu vực.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Kiểm tra ping lại</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Kiểm tra ping của game</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Xem ping của nhiều máy chủ game theo khu vực bạn chọn.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Chọn game để đo ping</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Chưa kiểm tra ping</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>Kiểm tra độ trễ của game khi không có Morvane. Dữ liệu sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Muốn kiểm tra hiệu năng? &lt;a href=&quot;#&quot;&gt;Chọn game để đo ping&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Xem lịch sử</translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Máy chủ tốt nhất</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Máy chủ tệ nhất</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Khu vực máy chủ (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Khu vực máy chủ (Z-A)</translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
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
        <translation>Máy chủ không phản hồi</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Không liên lạc được với máy chủ ở khu vực này</translation>
    </message>
</context>
<context>
    <name>PolicySelector</name>
    <message>
        <source>Primary</source>
        <translation>Chính</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Phụ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bị chặn</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Đánh giá kết nối</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Tệ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Tuyệt vời</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Giúp chúng tôi hiểu lựa chọn của bạn! Hãy cho biết lý do. Ý kiến của bạn rất quan trọng!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Xóa bình luận</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Thêm bình luận</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Không hiện lại</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation>Multi Internet không hỗ trợ chế độ NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Đang xác định kết nối</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Nhấn để bật Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Chỉ mất vài giây... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Dùng nhiều kết nối cùng lúc. Lý tưởng cho người có nhiều nhà mạng.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>Chuyển sang chế độ WFP tại &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng gói&lt;/a&gt; trong Cài đặt chung để dùng  Multi Internet.</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Tối đa (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Tối thiểu (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Đã đổi kích thước cửa sổ</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>Tiến trình đang chạy</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Ưu tiên của tôi</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>Ưu tiên của tôi (%1 %2 bị chặn)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Chưa có ứng dụng nào đổi ưu tiên</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Khi bạn đổi ưu tiên của ứng dụng, cài đặt được giữ đến khi ứng dụng bị xóa hoặc về mặc định.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Không tìm thấy tiến trình nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Hãy điều chỉnh tìm kiếm hoặc kiểm tra tiến trình có đang chạy không.</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>Các ứng dụng được Morvane tối ưu sẽ hiện ở đây</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>Ứng dụng khác</translation>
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
        <translation>Đã tối ưu</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Không hoạt động</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Thêm chi tiết</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Bạn có chắc muốn đăng xuất? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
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
        <translation>UDP là giao thức gửi dữ liệu nhanh, không kiểm tra từng phần có tới đúng không. Rất phù hợp cho các hoạt động cần tốc độ và chấp nhận mất mát nhỏ, như chơi game online và phát trực tiếp.</translation>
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
        <translation>TCP đảm bảo mọi dữ liệu tới nơi an toàn và đúng thứ tự. Tin cậy hơn nhưng chậm hơn UDP một chút, lý tưởng cho việc duyệt web hoặc tải tệp.</translation>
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
        <translation>ICMP là giao thức dùng để kiểm tra trạng thái mạng, như khi bạn &apos;ping&apos; để kiểm tra kết nối. Nó không truyền dữ liệu như UDP và TCP nhưng giúp chẩn đoán sự cố mạng.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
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
        <translation>Độ trễ trung bình</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Gói</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Số gói đã gửi và nhận.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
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
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Mật khẩu bạn nhận được là tạm thời. Chúng tôi đề nghị bạn đặt lại ngay.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Mật khẩu phải có:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Ít nhất 8 ký tự</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Ít nhất một chữ số</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Ít nhất một ký hiệu</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Ít nhất một chữ thường</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Ít nhất một chữ hoa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ối, đã xảy ra lỗi!&lt;/b&gt; Vui lòng thử lại; nếu sự cố vẫn còn, hãy liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Xác nhận và đăng nhập</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Kiểm tra tệp quy tắc proxy</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Tất cả khu vực</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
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
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Vì sao tính năng này không khả dụng?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Có gì đó trên hệ thống đang ngăn Morvane chạy tính năng này.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Nguyên nhân có thể:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Thiếu quyền quản trị</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Bản cập nhật Windows gần đây</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Phần mềm diệt virus, tường lửa hoặc bảo mật khác chặn truy cập</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Bạn có thể thử:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>Chạy Morvane với quyền quản trị</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Khởi động lại PC</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Kiểm tra cài đặt diệt virus và tường lửa</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Đã cập nhật danh sách cho phép!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>Đã xóa %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Tính năng này bị chặn trên hệ thống của bạn</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>Morvane không truy cập được tài nguyên hệ thống cần để chạy tính năng này.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Muốn biết nguyên nhân có thể là gì? &lt;a href=&apos;#&apos;&gt;Xem các giải pháp&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Danh sách cho phép</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Không dọn các ứng dụng này</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Chưa có ngoại lệ</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Giữ nguyên các ứng dụng thiết yếu</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Không muốn dọn một ứng dụng cụ thể? &lt;a href=&apos;#&apos;&gt;Thêm ứng dụng&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Cục bộ</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Đã dọn bộ nhớ</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>Đã giải phóng %1 GB RAM.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Không thể dọn bộ nhớ</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>Hãy thử lại hoặc khởi động lại PC.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Dọn RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Tăng hiệu năng hệ thống bằng cách dọn bộ nhớ không cần thiết.&lt;br&gt;Hữu ích sau thời gian dài sử dụng hoặc khi chạy nhiều ứng dụng.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Cần dọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Dọn</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Tổng %1 GB</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Giám sát máy chủ</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Theo dõi biến động ping của kết nối theo thời gian thực.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Địa chỉ IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Xem nhật ký</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Mọi chỉ số</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 phút</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Đã tắt giám sát</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>Đo kết nối khi không có Morvane. Dữ liệu sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Xem theo dõi ping máy chủ? &lt;a href=&quot;#&quot;&gt; Bật&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>Không thể khởi động máy chủ cục bộ</translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation>Đang chờ reCAPTCHA...</translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation>Vui lòng hoàn tất reCAPTCHA trên trình duyệt.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Không mở được?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>RedirectionRow</name>
    <message>
        <source>Redirection method</source>
        <translation>Phương thức chuyển hướng</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>Xác định cách Morvane chuyển hướng và tối ưu
dữ liệu mạng của bạn.

Tự động: Morvane chọn phương thức phù hợp nhất.

WFP: Phương thức hiện tại, tương thích mọi tính năng.

NDIS: Phương thức cũ cho hệ thống không
hỗ trợ WFP. Tuy nhiên, không hỗ trợ Multi Internet
và Ưu tiên lưu lượng.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (cũ)</translation>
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
        <translation>Lọc</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Thế giới</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Khi nào nên dùng?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Tự động chọn máy chủ</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Morvane tự động chọn các tuyến hiệu quả nhất cho kết nối của bạn, tối ưu theo khu vực của game, trên toàn cầu hoặc theo châu lục.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Giảm độ trễ và tăng độ ổn định mà không cần biết vị trí máy chủ game.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Chọn máy chủ thủ công</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Bạn chọn máy chủ Morvane gần máy chủ game nhất để tối ưu kết nối và có thể giảm độ trễ.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Giảm độ trễ và tăng độ ổn định, hoặc buộc dùng một khu vực cụ thể bằng cách chọn máy chủ gần đó.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Chọn máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Morvane tự động chọn các tuyến hiệu quả nhất cho kết nối của bạn, tối ưu theo khu vực của máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Giảm độ trễ và tăng độ ổn định khi kết nối tới máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Chọn tuyến cho %1</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Chọn khu vực bạn sẽ chơi, chúng tôi sẽ tìm máy chủ gần nhất.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Chọn một máy chủ của chúng tôi gần máy chủ bạn sẽ chơi.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Chọn một máy chủ cộng đồng trong danh sách mà bạn muốn kết nối.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Lưu ý.&lt;/b&gt; Để đảm bảo ổn định và giảm độ trễ khi chọn thủ công, bạn phải chọn máy chủ Morvane gần máy chủ game nhất, nếu không dịch vụ có thể kém hiệu quả.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Yêu cầu game/ứng dụng mới</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>Chính thức</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>Máy chủ riêng</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>Nhập thông tin</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Tên chính thức *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Vui lòng nhập tên chính thức hợp lệ</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Tên máy chủ riêng *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Vui lòng nhập tên máy chủ hợp lệ</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Trang web máy chủ riêng *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Trang web chính thức *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Vui lòng nhập URL đầy đủ, gồm http:// hoặc https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Chặn theo khu vực</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Không vào được game vì vị trí của bạn? Đó là chặn theo khu vực.&lt;br&gt;Đánh dấu nếu truy cập bị giới hạn theo khu vực.&lt;br&gt;Bạn có thể thêm thông tin bên dưới (vd: chỉ Nhật Bản)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Nhập thông tin thêm (không bắt buộc)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Giúp chúng tôi xác định game/ứng dụng</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Tôi chưa cài trên thiết bị</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Chọn tiến trình đang chạy (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Giữ game/ứng dụng mở để nó hiện trong danh sách.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Đang xử lý yêu cầu</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Gửi yêu cầu</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Chọn một tiến trình đang chạy để tiếp tục.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Vui lòng điền tất cả các trường bắt buộc để tiếp tục</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Chẩn đoán kết nối</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation>Máy chủ Morvane</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Giao diện mạng</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Ping gần nhất</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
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
        <translation>Mất</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Đã thiết lập</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Yêu cầu</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Tìm hiểu thêm&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Chia sẻ lên mạng xã hội.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>KHOE NGAY!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Chỉ số đẹp?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Khoe đi!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Kết nối có vấn đề?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Cho bạn bè biết!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Chơi không ổn định?</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>Tối ưu với Morvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Xuất kết quả</translation>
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
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Định tuyến</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Kết quả quét trước đây</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Đang kiểm tra phân giải DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Đang kiểm tra thời gian phản hồi máy chủ DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Đang đo tốc độ phân giải DNS trung bình...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Đang đánh giá vị trí máy chủ...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Đang kiểm tra độ trễ giao thức</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Đang đo jitter để đánh giá truyền dữ liệu...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Đang kiểm tra độ trễ trung bình của từng giao thức...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Đang theo dõi tốc độ truyền gói...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Đang đo mất gói của kết nối...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Đang đo hiệu năng kết nối</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Đang đo bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Đang kiểm tra độ trễ khi không tải, khi tải xuống và tải lên...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Đang phân tích hiệu năng cho duyệt web, gọi điện và chơi game...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Đang đo tốc độ tải xuống...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Đang kiểm tra tốc độ tải lên...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Đang phân tích định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Đang đo độ trễ của từng tuyến...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Đang theo dõi mất gói ở từng chặng...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Đang theo dõi dữ liệu gửi và nhận...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Đang đánh giá thời gian phản hồi...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Đang xác định tuyến có độ trễ cao...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Đã quét xong</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Xem kết quả ngay</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Đang lấy cấu hình...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Đang lấy danh sách máy chủ...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Đang chọn máy chủ tốt nhất theo ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Đang bắt đầu kiểm tra bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Đang bắt đầu kiểm tra tải xuống...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Đang đo tốc độ tải xuống...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Đang bắt đầu kiểm tra tải lên...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Đang đo tốc độ tải lên...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Quét thất bại!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Bạn muốn phân tích gì?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Chọn các khía cạnh của kết nối internet cần phân tích. Bỏ chọn mục không cần, hoặc giữ tất cả để chẩn đoán mạng đầy đủ.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Kiểm tra phân giải DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Kiểm tra máy chủ DNS hiện tại có hoạt động không. Nó giúp truy cập máy chủ game nhanh và an toàn.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Phân giải DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Khi bạn mở game, thiết bị lập tức chuyển tên miền thành địa chỉ IP, kết nối bạn tới máy chủ game một cách liền mạch.

Phân giải DNS nhanh giúp bạn vào game không chậm trễ.

Điều này rất quan trọng cho trải nghiệm mượt mà, nơi từng giây đều quý giá.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Đo hiệu năng kết nối</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Kiểm tra tốc độ kết nối và đánh giá các yếu tố chính ảnh hưởng đến chất lượng để chơi game nhanh, mượt, không giật lag.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Tốc độ kết nối</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Tốc độ kết nối đo mức độ nhanh của dữ liệu từ thiết bị tới máy chủ game.

Tốc độ cao hơn nghĩa là chơi mượt hơn, thao tác được ghi nhận theo thời gian thực.

Thông lượng kiểm tra kết nối xử lý lượng dữ liệu lớn thế nào trong các trận căng thẳng, giúp bạn luôn dẫn trước.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Kiểm tra độ trễ giao thức</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Đánh giá độ ổn định và hiệu năng kết nối qua các giao thức UDP, TCP và ICMP bằng cách đo độ trễ, jitter và mất gói.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Chất lượng kết nối</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Chất lượng kết nối không chỉ là tốc độ mà còn là độ tin cậy và ổn định.

Ping thấp cho phản hồi nhanh hơn.

Kiểm tra mất gói đảm bảo dữ liệu tới được máy chủ, tránh mất kết nối.

Đo jitter và bufferbloat đảm bảo kết nối luôn ổn định, giúp game mượt mà và đều đặn.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Phân tích định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Tìm điểm nghẽn trên đường đi của dữ liệu. Đồng thời theo dõi kết nối giữa các điểm mạng.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Định tuyến dữ liệu vạch ra hành trình dữ liệu đi tới và từ máy chủ game, giúp kết nối mượt mà, không giật lag.

Các công cụ như MTR theo dõi đường đi này, phát hiện điểm nghẽn có thể làm bạn chậm lại.

Bằng cách tối ưu các tuyến này, chúng tôi giảm độ trễ, mang lại trải nghiệm mượt và nhạy.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>Đã xuất xong!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Đã lưu kết quả quét dạng PNG.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Xuất thất bại</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Không thể lưu ảnh vào %1.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Xuất kết quả</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Tệp PNG (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Chưa chạy trình quét</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>Chạy trình quét để phân tích kết nối khi không có Morvane. Dữ liệu sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Sẵn sàng bắt đầu? &lt;a href=&quot;#&quot;&gt;Chạy trình quét&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>Chẩn đoán kết nối</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Quét mạng để tìm sự cố tiềm ẩn và phân tích hiệu năng.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Xem lịch sử</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Chạy trình quét</translation>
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
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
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
        <translation>Giả lập</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Đang xác thực truy cập</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Vui lòng chờ hoặc &lt;a href=&quot;%1&quot;&gt; tiếp tục không tự đăng nhập &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>Không thể đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>Trang web chính thức</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Tối ưu máy chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Không thể thêm máy chủ này. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Thấp nhất</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Cao nhất</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tỷ lệ</translation>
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
        <translation>Tăng vọt</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Số lần</translation>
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
        <translation>KHU VỰC TÙY CHỈNH</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>KHU VỰC</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>MÁY CHỦ</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Tìm máy chủ</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Tìm khu vực tùy chỉnh</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Tìm khu vực</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>KẾT QUẢ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Không như mong đợi? &lt;a href=&quot;#&quot;&gt; Trung tâm trợ giúp &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation>Cập nhật ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Đề xuất)</translation>
    </message>
</context>
<context>
    <name>SessionMetrics</name>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Jitter trung bình</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Tự động (đề xuất)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Cũ - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Chọn một phím</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Bạn sẽ phải khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Chức năng không khả dụng</translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation>Máy chủ Morvane</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Ưu tiên (mặc định)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Ứng dụng (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Ứng dụng (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Tải xuống (Cao - Thấp)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Tải xuống (Thấp - Cao)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Tải lên (Cao - Thấp)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Tải lên (Thấp - Cao)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Chương trình</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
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
        <translation>Giả lập</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Trình phân tích mạng</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Tăng tốc PC</translation>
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
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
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
        <translation>Máy chủ cộng đồng</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation>Mới nhất</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Yêu thích</translation>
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
        <translation>Duyệt web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Gọi thoại</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Xem video 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Họp video</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Chơi game độ trễ thấp</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Chỉ số:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Tải xuống: &gt; 2 Mb/s | Tải lên: &gt; 100 Kb/s | Độ trễ: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 100 Kb/s | Tải lên: &gt; 100 Kb/s | Độ trễ (bách phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Xem video 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 25 Mb/s | Độ trễ (bách phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 10 Mb/s | Tải lên: &gt; 5 Mb/s | Độ trễ (bách phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Tải xuống: &gt; 10 Mb/s | Tải lên: &gt; 3 Mb/s | Độ trễ (bách phân vị 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Độ trễ tăng &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Độ trễ tăng &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Độ trễ tăng &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Độ trễ tăng &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Độ trễ tăng &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Độ trễ tăng &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Cho thấy kết nối hoạt động thế nào trong các hoạt động khác nhau, kể cả khi mạng dùng nhiều.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Trong điều kiện lý tưởng</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Khi có tải</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Cho thấy dữ liệu mất bao lâu để đi giữa thiết bị và máy chủ. Độ trễ càng thấp, kết nối phản hồi càng nhanh.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Không tải</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Có tải (tải xuống)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Có tải (tải lên)</translation>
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
        <translation>Cho thấy kết nối xử lý lưu lượng lớn thế nào. Độ trễ tăng ít hơn nghĩa là ổn định hơn.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Tốc độ nhận dữ liệu từ internet, như khi tải tệp hoặc xem video trực tuyến. Tốc độ càng cao, bạn truy cập nội dung càng nhanh.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Tốc độ gửi dữ liệu lên internet, như khi tải tệp lên hoặc phát video trực tiếp. Tốc độ tải lên cao hơn nghĩa là tải lên nhanh hơn.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Dữ liệu đã dùng:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping trung bình:</translation>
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
        <translation>Không lấy được cấu hình đo tốc độ</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Cấu hình đo tốc độ không hợp lệ</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Không lấy được máy chủ kiểm tra nào</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Máy chủ kiểm tra không phản hồi</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Không phân giải được địa chỉ máy chủ kiểm tra</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Không có dữ liệu truyền trong lúc kiểm tra tải xuống</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Kiểm tra sơ bộ tải xuống thất bại</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Không có dữ liệu truyền trong lúc kiểm tra tải lên</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Kiểm tra sơ bộ tải lên thất bại</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>Không nhận được phản hồi đăng nhập: cổng %1 đang được dùng</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>Xác thực thành công. Bạn có thể đóng trang này và quay lại ứng dụng Morvane</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>Không mở được trình duyệt nào để đăng nhập</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>Đã hủy đăng nhập: quyền truy cập không được cấp. Bạn có thể đóng trang này và quay lại ứng dụng Morvane</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>Đăng nhập thất bại (%1). Bạn có thể đóng trang này và quay lại ứng dụng Morvane</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>Xem &lt;font color=&apos;%1&apos;&gt; kết nối của bạn &lt;/font&gt; hoạt động thế nào &lt;font color=&apos;%1&apos;&gt;khi không có Morvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Tiếp tục để &lt;font color=&apos;%1&apos;&gt;khám phá &lt;/font&gt; những vấn đề &lt;font color=&apos;%1&apos;&gt;chúng tôi có thể giúp bạn &lt;/font&gt; xác định bằng &lt;font color=&apos;%1&apos;&gt;ba công cụ mạnh mẽ &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;miễn phí.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Không biết điều gì đang &lt;font color=&apos;%1&apos;&gt;làm chậm&lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;internet&lt;/font&gt; của bạn?</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Lạc trong &lt;font color=&apos;%1&apos;&gt;chi tiết kỹ thuật &lt;/font&gt;khi cố &lt;font color=&apos;%1&apos;&gt;hiểu kết nối của mình&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Gói &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; của bạn có &lt;font color=&apos;%1&apos;&gt;theo kịp nhu cầu chơi game &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Không rõ &lt;font color=&apos;%1&apos;&gt;điều gì ảnh hưởng &lt;/font&gt; đến kết nối &lt;font color=&apos;%1&apos;&gt; trong các hoạt động khác nhau&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Chán cảnh &lt;font color=&apos;%1&apos;&gt;vào máy chủ &lt;/font&gt; rồi &lt;font color=&apos;%1&apos;&gt;mới thấy ping cao &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Thử &lt;font color=&apos;%1&apos;&gt;nhiều máy chủ &lt;/font&gt; chỉ để tìm &lt;font color=&apos;%1&apos;&gt;ping tốt nhất &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Đã tối ưu</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>Tệp cài đặt bị hỏng. Lưu nó thành &quot;%1&quot; trong cùng thư mục và bắt đầu với cài đặt mặc định?</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Bạn sẽ cần khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Tính năng không khả dụng</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Không khuyến nghị nếu...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>Giảm độ trễ đầu vào</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Giảm các bước làm chậm việc hiển thị hình ảnh, cải thiện cảm giác mượt mà và khả năng điều khiển.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Nếu nhận thấy ảnh hưởng xấu, chúng tôi khuyên bạn tắt đi. Tính năng đang ở bản Beta và có thể hoạt động khác nhau tùy cấu hình.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Giảm thời gian nhập bàn phím</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Giảm khoảng lặp phím thông qua cài đặt hệ điều hành.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Nếu nhận thấy ảnh hưởng xấu, như game phản ứng như thể bạn nhấn cùng một phím hai lần, chúng tôi khuyên bạn tắt đi.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Tắt bộ đếm hiệu năng Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Tắt giám sát của Windows để giải phóng CPU và tăng hiệu năng game.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Nếu bạn thích xem thống kê hệ thống chi tiết khi chơi hoặc thường chỉnh hiệu năng PC, có thể bạn nên giữ giám sát.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Hiệu năng tối đa cho game</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Ưu tiên xử lý cho game, giảm tác động của các chương trình khác.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Nếu máy của bạn đã là &quot;quái vật&quot; chạy mọi thứ ở mức ultra, có thể bạn chẳng thấy khác biệt. Nhưng ai bảo bạn muốn tiết kiệm điện chứ?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Ưu tiên thấp nhất cho tiến trình nền</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Hạ ưu tiên của dịch vụ nền và giải phóng thêm tài nguyên cho game.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Nếu bạn thường dùng chương trình nặng cùng lúc với game (như ghi hình hoặc stream), ưu tiên thấp nhất có thể ảnh hưởng hiệu năng các tác vụ đó.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Tắt tiết kiệm điện cho mạng</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Tắt các tính năng tiết kiệm điện của mạng để kết nối ổn định hơn.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Nếu bạn chỉ lướt web hoặc xem stream, tiết kiệm chút điện có thể là ý hay. Nhưng nếu nhiệm vụ của bạn là chiến thắng, chế độ tiết kiệm điện có thể cản đường.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Tắt ghi hình nền của Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Tắt ghi hình và chụp tự động để giải phóng tài nguyên và tăng FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Nếu bạn thích tự động ghi lại những pha hay nhất và không muốn lỡ clip đỉnh nào, có thể bạn nên giữ tính năng này.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Giữ mọi nhân hoạt động</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Giữ mọi nhân CPU hoạt động để đảm bảo hiệu năng tối đa.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Nếu mục tiêu của bạn là tiết kiệm điện và bạn chơi game nhẹ, có thể không cần mọi nhân hoạt động liên tục.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Tắt dấu thời gian truy cập cuối của NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Tắt ghi nhật ký tệp gần đây để cải thiện hiệu năng ổ đĩa.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Nếu bạn dùng PC để làm việc với nhiều tệp và cần lịch sử truy cập để sắp xếp hoặc sao lưu, tốt hơn nên giữ bật.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Tắt SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Tắt SuperFetch để giải phóng thêm RAM cho game.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Nếu bạn thường chuyển nhanh giữa nhiều chương trình và game, tắt tính năng này có thể khiến chúng tải chậm hơn khi không dùng.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Tắt lập chỉ mục tệp Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Tắt lập chỉ mục tệp Windows, giải phóng ổ đĩa cho các hoạt động khác.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Nếu bạn thường dùng tìm kiếm nhanh để tìm tệp trên PC và dựa vào nó khi làm việc, có thể bạn nên giữ lập chỉ mục.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Chế độ hiệu năng tối thượng</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Bật gói nguồn Hiệu năng tối thượng.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Nếu bạn dùng laptop không cắm sạc hoặc cần giảm tiêu thụ điện, tính năng này có thể tăng đáng kể mức dùng điện, ảnh hưởng thời lượng pin.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Tắt &quot;Tắt tiết kiệm điện cho mạng&quot;?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Bật &quot;Tắt tiết kiệm điện cho mạng&quot;?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Có, tắt</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Có, bật</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Thay đổi cài đặt này sẽ khởi động lại mọi kết nối mạng.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Việc này có thể gây mất ổn định hoặc thậm chí ngắt bạn khỏi trận đang chơi. Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Xung đột lớp phủ</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Vẫn tiếp tục</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>&quot;Lớp phủ trong game&quot; đang bật. Bật tính năng này sẽ tắt lớp phủ.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Chú ý — Trước khi bật Hiệu năng cao</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Chế độ này áp dụng nhiều tinh chỉnh hệ thống. Nó sẽ khởi động lại mạng, tắt lớp phủ trong game và cần khởi động lại PC để hoàn tất mọi thay đổi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Có, bật Hiệu năng cao</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Tiến trình</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Đã phát hiện</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Gói đã gửi</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Gói đã nhận</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Duy trì đăng nhập.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Priority changed!</source>
        <translation>Đã đổi ưu tiên!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Đã lưu tùy chọn của bạn.</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Chưa đổi ưu tiên</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>Không thể lưu tùy chọn của bạn.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>Đã bật chế độ thông minh!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>Lưu lượng giờ sẽ tự điều chỉnh theo tình trạng băng thông của bạn.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>Đã tắt chế độ thông minh!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>Lưu lượng sẽ không còn tự điều chỉnh theo tình trạng băng thông của bạn.</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>Chưa đổi giới hạn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>Đã đặt ưu tiên về mặc định!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Đã xóa tùy chọn của bạn.</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Đặt lại mức ưu tiên về mặc định</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Thao tác này sẽ đặt lại mức ưu tiên của tất cả ứng dụng về mặc định (ưu tiên phụ). Các thiết lập của bạn trong &apos;ưu tiên của tôi&apos; sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>Giới hạn tốc độ kết nối ngoài Morvane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Chế độ thông minh</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Tự động giới hạn lưu lượng theo mức dùng băng thông, chỉ kích hoạt khi proxy chậm.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Đặt lại ưu tiên</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Tiến trình Windows</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Chúng tôi không khuyên dùng chỉ một tuyến trừ khi băng thông của bạn bị giới hạn. &lt;b&gt; Trải nghiệm chơi game có thể bị ảnh hưởng &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>Đã đổi ngôn ngữ sang </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
</TS>
