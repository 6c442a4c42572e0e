<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>التطبيقات المضافة في الشهر الماضي</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>إجمالي التطبيقات المدعومة</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>إجمالي الاتصالات هذا الأسبوع</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>عدد الخوادم</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>حول Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>حُدّثت قائمة السماح!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>تمت إضافة %1 %2 إلى قائمة السماح.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>تطبيقات</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>أبقِ تطبيقاتك الأساسية دون مساس</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>عملية قيد التشغيل</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>استعراض ملف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>إضافة إلى قائمة السماح</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>اختر ملفًا بامتداد .exe أو اسحبه وأفلته هنا</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>استعراض ملف</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>اختر من العمليات النشطة</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>إضافة خادم</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (افتراضي)</translation>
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
        <translation>أدخل المضيف أو عنوان IP للخادم</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>المضيف قيد المراقبة بالفعل.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>جرّب مضيفًا أو عنوان IP آخر. &lt;a href=&quot;#&quot;&gt;أعد المحاولة&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>استخدام المسارات المحلية أولًا</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>سيفضّل Morvane المسارات القادمة من موقعك</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>تفضيل مسارات IPv6</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>سيفضّل Morvane مسارات IPv6</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>التنزيل من شبكة CDN الخاصة بـ Morvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>استخدام خادم لعبة محدد</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>مسارات TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>مسارات UDP</translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation>مسارات Plexaro®</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>شرق أمريكا 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>شمال فيرجينيا / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>شرق أمريكا 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>أوهايو / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>غرب أمريكا 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>شمال كاليفورنيا / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>غرب أمريكا 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>أوريغون / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>كندا</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>الوسط / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>غرب كندا</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>كالغاري / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>المكسيك</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>الوسط / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud الشرق</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>شرق أمريكا / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud الغرب</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>غرب أمريكا / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>وسط أوروبا 1</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>فرانكفورت / eu-central-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>وسط أوروبا 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>زيورخ / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>شمال أوروبا</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>ستوكهولم / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>جنوب أوروبا 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>ميلانو / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>جنوب أوروبا 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>إسبانيا / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>غرب أوروبا 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>أيرلندا / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>غرب أوروبا 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>لندن / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>غرب أوروبا 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>باريس / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>كيب تاون / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>إسرائيل</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>تل أبيب / il-central-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>وسط الشرق الأوسط</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>الإمارات / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>جنوب الشرق الأوسط</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>البحرين / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>آسيا والمحيط الهادئ شرق 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>هونغ كونغ / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>آسيا والمحيط الهادئ شرق 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>تايبيه / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>آسيا والمحيط الهادئ شمال شرق 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>طوكيو / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>آسيا والمحيط الهادئ شمال شرق 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>سول / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>آسيا والمحيط الهادئ شمال شرق 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>أوساكا / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>آسيا والمحيط الهادئ جنوب 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>مومباي / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>آسيا والمحيط الهادئ جنوب 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>حيدر آباد / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>سنغافورة / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>سيدني / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>جاكرتا / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>ملبورن / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>ماليزيا / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>نيوزيلندا / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>آسيا والمحيط الهادئ جنوب شرق 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>تايلاند / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>شغّل أي تطبيق واستمتع</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>عند تشغيل أي من تطبيقاتك المحسّنة، ستظهر بياناتها هنا</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>تعذّر فتح الرابط </translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation> في متصفحك.</translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation>التحقق من قواعد الوكيل من WS</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>رُفضت حزمة التحديث %1: توقيعها غير صالح</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>اختر منطقة أو خادمًا أولًا.</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>خطأ في سجل التطبيقات</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>قياس عرض النطاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>حسنًا، ابدأ الاختبار</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>استعد لاختبار اتصالك</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>يلزم إجراء اختبار سرعة لتطبيق أولويات حركة المرور على شبكتك.</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>أثناء الاختبار، قد يصبح اتصالك بالإنترنت غير مستقر مؤقتًا.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>للحصول على نتائج أدق، أوقف التنزيلات مؤقتًا وتجنّب استخدام أجهزة أخرى على الشبكة.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>يساعدنا هذا الاختبار على تحديد أفضل عرض نطاق لتحسين اتصالك.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>اكتمل الاختبار</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>جارٍ اختبار اتصالك...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>هذا هو عرض النطاق المكتشف لاتصالك.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>يُرجى الانتظار بينما نقيس أقصى عرض نطاق لاتصالك.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>فشل الاختبار</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأً مؤقتًا.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>أعد المحاولة</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>الشبكة الأساسية</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>بناءً على اختبار السرعة في %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>ضُبط يدويًا في %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>مراقب عرض النطاق</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>اختبار السرعة</translation>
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
        <translation>لك</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>لا تتيح هذه اللعبة اختيار خادم %1.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>خادم المجتمع</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>اختيار خادم آخر</translation>
    </message>
</context>
<context>
    <name>ChartCaption</name>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | ثوانٍ</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>بروتوكول TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>بروتوكول UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>البروتوكول الموجّه بالاتصال يوفر اتصالًا موثوقًا بميزات عديدة.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>بروتوكول النقل الفوري دون اتصال أسرع لكنه أقل موثوقية.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>مغامرات</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>آركيد</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>باتل رويال</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>ورق</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>تعاوني</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>قتال</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>رعب</translation>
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
        <translation>سباقات</translation>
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
        <translation>ساندبوكس</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>تصويب</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>محاكاة</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>رياضة</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>استراتيجية</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>بقاء</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>الدفاع عن البرج</translation>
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
        <translation>أدوار</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>تريد خادمك هنا؟</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>لا شيء يطابق بحثك أو عوامل التصفية.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>استكشف خيارات أخرى. &lt;a href=&quot;#&quot;&gt;عرض كل الألعاب&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>الانتقال إلى الاتصالات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>تفاصيل اتصال %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Morvane server</source>
        <translation>خادم Morvane</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>البروتوكول / المنفذ</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>آخر بينغ</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>أعلى بينغ</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>البايتات المرسلة</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>البايتات المستلمة</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>الحالة العامة</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>البينغ</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>اتصال البيانات</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>مخطط البينغ</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>تفاصيل المسار</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>صحة الاتصال</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>حالة صحة الاتصال</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. مستقر – اتصال جيد مع تغيّرات طفيفة
2. غير مستقر – تقلبات ملحوظة قد تؤثر على اللعب
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>غير مستقر</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>الشرح</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>كل شيء جاهز،</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>استمتع!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>لقد أعددت تطبيقك الأول!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>الآن كل ما عليك هو فتح اللعبة والاستمتاع بتجربة Morvane الكاملة.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>إضافة لعبة أخرى</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>استمتع الآن</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>طُبّقت المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>ابدأ اللعبة واستمتع باتصال مستقر.</translation>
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
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>خادم Morvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>البينغ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet غير نشط</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet مفعّل</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بها خدمة نشطة؛ Multi Internet غير نشط حاليًا. تحتاج إلى واجهتين أو أكثر.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>تفاصيل الاتصال</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>لا توجد تطبيقات مُعدّة</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>أضف تطبيقًا لإعداد مسار محسّن يحسّن الاستقرار والبينغ.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>تحتاج إلى مساعدة؟ شغّل &lt;a href=&quot;#&quot;&gt; الإعداد السريع &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>أين تريد فحص البينغ؟</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>اختر اللعبة والخوادم المراد تحليلها. ألغِ تحديد ما لا تحتاجه، أو أبقِ الكل محددًا لفحص جميع الخوادم المتاحة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 مناطق خوادم متاحة</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>تغيير اللعبة</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>منطقة الخادم</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>مواقع الخوادم</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>قياس البينغ غير متاح</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأً مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>بروتوكول الخادم</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>البينغ الحالي</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>ضعيف</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>لم يُقَس</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>طُبّق DNS الافتراضي لـ Windows!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>أُعيدت إعدادات DNS إلى الإعدادات الافتراضية لـ Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>جارٍ تحديث قائمة DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>جارٍ اختبار جميع خوادم DNS وتحديث ترتيبها.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>طُبّق أسرع DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>يستخدم اتصالك الآن أسرع خادم DNS متاح.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>طُبّق DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>يستخدم اتصالك الآن خادم DNS المحدد.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>تعذّر تطبيق خادم DNS. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>آخر تحديث %1</translation>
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
        <translation>&gt; 200 ms أو بلا رد</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>تعذّر إكمال اختبار DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>قاطع شيء ما التحليل التلقائي.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;أعد المحاولة&lt;/a&gt; أو عُد لاحقًا.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>محسّن DNS غير مدعوم في شبكات IPv6 فقط</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>اتصل بشبكة تستخدم IPv4 أو اضبط شبكتك عليها لتفعيله.</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>جارٍ إعادة تشغيل الوكيل</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> هل تريد بالتأكيد مسح هذه الاستثناءات؟ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>هل تريد بالتأكيد إعادة تعيين الإعدادات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>اكتشف محلل الشبكة</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>تعرّف على</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>الماسح</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>فوري</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>فحص البينغ</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>ما هذا؟</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>البوابة: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>تعذّر العثور على البوابة: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>رُصدت قفزة (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>رُصد فقدان حزم</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>انتهت مهلة تحليل DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>فشل البحث عن المضيف %1: %2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>فشل البحث عن المضيف %1: لم يُعثر على عناوين</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Internet</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>الماسح</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>المراقبة الفورية</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>البينغ للألعاب</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>كيف يعمل</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>بدأت المراقبة</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>توقفت المراقبة</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>حُدّث المخطط بنجاح.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>فشل تحديث المخطط. أعد المحاولة</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>مخطط مسار اللعبة</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>تحديث المخطط</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>البينغ المقدّر (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>البينغ المقدّر</translation>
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
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>أُوقف اتصالك بـ %1 مؤقتًا — اختر خادمًا آخر</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>الخادم &apos;%1&apos; غير متاح حاليًا. غيّر الخادم للحفاظ على اتصالك محسّنًا.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>حُدّثت قواعد الاتصال</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>حدّثنا مناطق شبكتنا لآسيا وأوقيانوسيا.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>مع إضافة أوقيانوسيا قد تحتاج بعض القواعد الحالية إلى تحديث. لديك قواعد اتصال تستخدم آسيا، هل تريد تغييرها؟</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>التغيير إلى أوقيانوسيا</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>الإبقاء على آسيا</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>تم تعطيل Traffic Shaper</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>اكتشفنا أن برنامج “Dr.Web” مثبّت على نظامك.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>يتعارض مع Traffic Shaper، لذا عُطّلت هذه الميزة تلقائيًا لتجنب مشكلات الاتصال. يُرجى إلغاء تثبيت “Dr.Web” لمتابعة استخدام Traffic Shaper.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>رُصد تعارض مع WinDivert!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>أنت تستخدم برنامجًا يعتمد على برنامج التشغيل &quot;WinDivert&quot;. قد يعطّل هذا جميع اتصالاتك.</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>يُرجى تعطيل البرامج الأخرى مثل &quot;GoodbyeDPI&quot; لمتابعة استخدام Morvane في وضع WFP. يمكنك أيضًا التبديل إلى وضع NDIS القديم، لكن بعض ميزات Morvane لن تكون متاحة.</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>التبديل إلى NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>إيقاف التحسين لـ [%1]</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>سيتوقف هذا الاتصال. لتحسينه مجددًا، عليك إعادة تشغيل المفتاح.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>نعم، أوقف</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>انتهت صلاحية جلستك</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>يُرجى تسجيل الدخول مرة أخرى</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>حسنًا، إغلاق</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>انتهت صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>لأسباب أمنية نحتاج منك إلى إعادة تعيين كلمة المرور.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>سيتم قطع اتصالك الآن، وستنقطع اتصالاتك.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>سجّل الدخول بكلمة المرور الجديدة للمتابعة.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation>ترتيب خوادم DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>زمن استجابة DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>يسرّع DNS الفعّال تحليل العناوين، ما يجعل الاتصالات أسرع وأكثر استقرارًا.</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>إعادة الاختبار</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>تحديث تحليلات DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>استعادة افتراضي Windows</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>متوسط الرد</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>يشير هذا الإدخال إلى DNS المحلي/DNS الخاص بـ Windows وقد يكون مخزّنًا مؤقتًا، لذا لا يمكن قياس زمن استجابته بدقة.</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>لم يُقَس</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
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
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>اختيار الأسرع</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>حالة خادم DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>يترجم DNS عناوين المواقع التي تزورها. هنا يمكنك رؤية سرعة استجابة خادم DNS لديك، ما يبيّن إن كان يعمل جيدًا وبسرعة مناسبة.</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>متوسط الاستجابة</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>الأبطأ</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>تعذّر تحديد خوادم DNS الخاصة بالنظام</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>الشبكة المحلية</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>خادم DNS المحلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>تحليل DNS لا يعمل، تحقّق من إعدادات DNS</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>جارٍ اختبار خوادم DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>سيستغرق هذا بضع ثوانٍ فقط...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>العب</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>حدث خطأ أثناء التحميل</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>أعد المحاولة</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>إضافة App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>لا توجد استثناءات</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>أضف تطبيقات لتجاوز قيود السرعة. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>تنزيلات دون قيود؟ &lt;a href=&quot;#&quot;&gt; إضافة تطبيق &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>هل تريد بالتأكيد مسح كل الاستثناءات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>إضافة استثناء</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>اختر التطبيقات التي تتجاوز حدود السرعة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>الموقع</translation>
    </message>
</context>
<context>
    <name>ExportResultButton</name>
    <message>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>التطبيق</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>تعلّم كيفية إعداد لعبة.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>هذه محاكاة لإعداد المسار. بعد إكمال الشرح، اتبع التعليمات لإعداد لعبتك.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>تخطي الشرح</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>FTUEStepDialog</name>
    <message>
        <source>Restart tutorial</source>
        <translation>إعادة الشرح</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>الخروج من الشرح</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>إذا خرجت الآن فلن يُحفظ تقدمك.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>متابعة الشرح</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>نعم، اخرج من الشرح</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>اختر اللعبة أو التطبيق المراد تحسينه</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>استخدم البحث للعثور بسرعة على التطبيق الذي تريد تحسينه.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>اختر منطقة أو خادمًا لـ %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>انقر هنا لفتح قائمة الخوادم.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>يمكنك الاختيار بين تلقائي أو يدوي أو المجتمع إن توفر.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>اختيار نوع المسار</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>تلقائي:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> يختار ديناميكيًا أفضل مسار لاتصالك.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>يدوي:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> يتيح لك اختيار الخادم بنفسك.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>المجتمع:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> يتيح لك الاتصال عبر خادم مجتمع.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>تعتمد أنواع المسارات المتاحة على التطبيق المحدد.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>إذا كان خيار ما غير متاح أو غير معروض، فهذا يعني أن نوع المسار غير مدعوم لهذا التطبيق.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>اختر طريقة الاتصال</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> اختر &quot;كل المناطق&quot; عند توفرها للحصول على أفضل النتائج، أو اختر منطقتك المفضلة.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> اختر منطقتك أولًا، ثم خادم Morvane الذي تفضله.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> اختر خادم مجتمع من أحد شركائنا للتحسين واللعب.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>للحصول على أفضل النتائج، اختر خادم الوجهة للعبتك (وليس بالضرورة الأقرب إلى منزلك) بأقل زمن استجابة متاح.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>إعادة توجيه تسجيل الدخول:</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> عند تفعيله، يرسل Morvane تسجيل دخولك عبر خوادمنا. ملاحظة: ليست كل الألعاب تتيح هذا الخيار.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>إعادة التحسين:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> يحدّث مسارات اللعبة، لكن قد ينقطع الاتصال للحظة.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>الإعدادات المتقدمة:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> هنا يمكنك ضبط خيارات أكثر لاتصالك، مثل إعطاء الأولوية للمسارات المحلية.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>استخدم هذه الميزات فقط إذا كنت على دراية بإعدادات الشبكة أو تواجه مشكلة في الاتصال بردهة اللعبة.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>جاهز للتحسين</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>انقر الآن على &quot;تطبيق المسارات&quot; لتحسين اتصالك.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>تعلّم كيفية إعداد مسار</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>ابدأ خطوة بخطوة</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>لم تُكمل الشرح بعد</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>متابعة الشرح</translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation>اعرف المزيد </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation>خطأ في الشبكة %1: %2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>حجم تنزيل &quot;%1&quot; أكبر من %2 بايت</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>رُفضت إعادة توجيه &quot;%1&quot; إلى خادم آخر (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>صفحة الخطأ لـ &quot;%1&quot; (HTTP %2) أكبر من %3 بايت</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>استكشف والعب</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>العب على أفضل خوادم المجتمع مع تحسين Morvane المجاني لأداء شبكة أفضل في المباريات الخاصة.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Cannot switch state</source>
        <translation>تعذّر تبديل الحالة</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>تعذّرت إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>تقلّل ميزة إيثرنت الموفّر للطاقة (EEE) استهلاك الطاقة خلال فترات انخفاض نشاط البيانات، لكنها تؤثر على الأداء. لتعطيل EEE الآن، يجب إعادة تشغيل محولات الشبكة وستنقطع اتصالات الإنترنت.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>هل تريد تعطيل EEE وإعادة تشغيل محولات الشبكة الآن؟</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>تعذّر تطبيق المسارات.</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>اختر منطقة أو خادمًا آخر وأعد المحاولة.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>طُبّقت المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>ابدأ اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>أُعيد تعيين الإعدادات بنجاح.</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>تم تفعيل الطبقة العلوية!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>افتح اللعبة واعرض البيانات.</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>تفعيل الطبقة العلوية داخل اللعبة</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>لتفعيل هذه الميزة، سنحتاج إلى تغيير بعض الإعدادات نيابةً عنك.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>قد يشمل ذلك:&lt;br&gt; • تشغيل &quot;مراقبة بيانات العتاد&quot; في &lt;i&gt;الإعدادات العامة&lt;/i&gt;؛ و/أو&lt;br&gt; • إيقاف خيار &quot;إيقاف عدادات أداء Windows&quot; في &lt;i&gt;تحسينات النظام&lt;/i&gt;.&lt;br&gt;&lt;br&gt; وإلا فلن تعمل الطبقة العلوية.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>إعادة تعيين الإعدادات</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>إعادة تعيين إعدادات التطبيق</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>سيؤدي هذا إلى إعادة تعيين إعدادات المسار لهذا التطبيق، ومسح أي مسارات مطبّقة وإعدادات متقدمة.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>هل تريد المتابعة؟ </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد التعيين</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>حُسّنت المسارات بنجاح.</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>تعذّر تحسين المسارات.</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>يُرجى المحاولة بعد لحظات.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>يبدو أن الخادم المحدد في استراحة.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>اختر خادمًا آخر لمواصلة اللعب بسلاسة. &lt;a href=&quot;#&quot;&gt; تغيير الخادم &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>لا يوجد مسار للعبة بعد</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>اختر مسارًا لتحسين اللعب. سيظهر المخطط هنا.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>تحتاج إلى إرشاد؟ &lt;a href=&quot;#&quot;&gt; الشرح &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation>يوم واحد+</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>مسار IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>مسار IPv4</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>GamePageRouteBar</name>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>اختيار خادم آخر</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>إعادة توجيه الدخول</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>إعادة التحسين</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>يمكنك الاطلاع على هذه الخيارات لاحقًا. انقر التالي للمتابعة.</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>إعادة تحسين كل المسارات</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>هل تريد حقًا تحسين كل المسارات مجددًا؟ قد يستغرق هذا بضع ثوانٍ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>نعم، أعد التحسين</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>عُطّلت المسارات بنجاح.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>اختر القارة أو المنطقة الأقرب إلى خادم اللعبة للحصول على أفضل أداء.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>عرض بيانات الاتصال وأداء العتاد</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>فعّل الطبقة العلوية للعبة لعرض البينغ وأداء العتاد فوريًا على شاشتك أثناء اللعب. تابع سرعة اتصالك واستخدام النظام دون مغادرة اللعبة.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>يعطّل إعداد التحسين. قد يسبب انقطاع الاتصال.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>طلب لعبة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>لم تجد ما تريد؟ &lt;a href=&quot;#&quot;&gt; اطلب لعبة &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>تعطيل %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 نتيجة</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>ابحث عن لعبة</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>لم نعثر على &quot;%1&quot;. قد لا تكون اللعبة متاحة لقياس البينغ حاليًا.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>قياس البينغ غير متاح</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأً مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>كل البرامج</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكي</translation>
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
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>بعد إعادة التشغيل سيُفعَّل برنامج تشغيل NDIS.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>أُعيد تعيين الإعدادات!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>أُعيدت كل الإعدادات إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>تعذّر تثبيت برنامج تشغيل NDIS. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>جارٍ إعادة التعيين...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>سنُعلمك عند اكتمال إعادة تعيين إعدادات شبكة Windows.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>تم التثبيت بنجاح!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>يجب إعادة تشغيل الكمبيوتر لاستخدام برنامج تشغيل NDIS.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>إعادة تعيين إعدادات شبكة Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>سيُعاد تشغيل اتصال الإنترنت مؤقتًا لتطبيق هذه التغييرات. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد التعيين</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>إعادة كل الإعدادات إلى الافتراضي</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>هل تريد بالتأكيد إعادة كل الإعدادات إلى الافتراضي؟</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>بعد إعادة التشغيل ستُطبَّق إعادة تعيين إعدادات شبكة Windows بالكامل.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>تعذّرت إعادة تعيين إعدادات شبكة Windows. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>سلوك التطبيق</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>التشغيل مع بدء Windows</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>يبدأ Morvane تلقائيًا عند تشغيل
الكمبيوتر.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>التصغير إلى شريط المهام عند الإغلاق</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>إغلاق النافذة يُبقي Morvane قيد التشغيل
في الخلفية.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>تلقي تنبيه عند بدء اتصال</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>احصل على إشعار عند بدء اتصال Morvane.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>تلقي تنبيهات عدم توفر الخادم</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>احصل على إشعار إذا توقف خادمك.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>مراقبة بيانات العتاد</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>عرض أداء الكمبيوتر في الصفحة الرئيسية
(CPU وGPU وRAM).</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS غير مثبّت حاليًا</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS برنامج تشغيل قديم ولا يدعم بعض الميزات.
نوصي باستخدام WFP، برنامج التشغيل الحديث لدينا.
ثبّت NDIS فقط إذا واجهت مشكلات مع WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>هل تريد متابعة تثبيت NDIS؟</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>جارٍ تثبيت NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>تثبيت NDIS</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>تعذّر تعديل بدء التشغيل</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>تجريبي - برنامج تشغيل WFP غير متاح</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>يُرجى إعادة تشغيل النظام لاستخدام برنامج تشغيل NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>قديم - برنامج تشغيل NDIS غير متاح</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>تعذّر تغيير طريقة إعادة توجيه الحزم</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>حجم النافذة</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>الأقصى (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>الأدنى (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>تم تغيير حجم النافذة</translation>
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
        <translation>الاستخدام</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>تحتاج إلى مساعدة؟ احصل على الدعم عبر القنوات أدناه.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>أسئلة شائعة</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>تحدّث مع الدعم</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>انضم إلى المجتمع</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>انقطع الاتصال؟</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>امسح الرمز بجهاز آخر للحصول على المساعدة.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>اعثر على إجابات للأسئلة الشائعة وتعلّم كيف تستفيد من Morvane إلى أقصى حد.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>احصل على المساعدة التي تحتاجها من فريق الدعم المتخصص لدينا.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>انضم إلى خادم Discord الخاص بنا للحصول على دعم فوري ومساعدة من مجتمع اللاعبين.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>الانتقال إلى</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>نتائج البينغ السابقة</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>آخر نتيجة </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>معلومات العتاد</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>الانتقال إلى الإعدادات العامة</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>أحدث التطبيقات المضافة</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>تطبيق اختصار لإعادة تشغيل كل الاتصالات</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>هل تريد بالتأكيد إنشاء اختصار لإعادة تشغيل كل اتصالات Morvane بسرعة؟</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>نعم، طبّق</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>طُبّق الاختصار!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>أُنشئ اختصار لإعادة تشغيل كل اتصالات Morvane.</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>اختصار لإعادة تشغيل كل الاتصالات</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>عند الضغط على الاختصار، سيُعاد تشغيل
الاتصال بسرعة.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>لقد تلقيت </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>عنصرًا نادرًا!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>معك في اللعبة!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>افتح واكتشف</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>هل تريد ضبطه يدويًا؟</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>بيانات غير دقيقة؟</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>فشل الاختبار. يمكنك ضبط سرعتي التنزيل والرفع يدويًا للمتابعة.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>يمكنك ضبط عرض نطاق التنزيل والرفع لاتصالك يدويًا.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>التنزيل (Mbps)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>عدد صحيح من 1 إلى 1,000,000</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>الرفع (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>لا تُدخل قيمًا أعلى من عرض النطاق الفعلي لديك، فقد يؤثر ذلك سلبًا على ترتيب الأولويات.</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Traffic Shaper غير متوافق مع برنامج “Dr.Web”.</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>لاستخدام هذه الميزة، عليك إلغاء تثبيت Dr.Web من الكمبيوتر.&lt;br&gt; بعد إزالته، أعد تشغيل الكمبيوتر لاستخدام Traffic Shaper.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Traffic Shaper غير مدعوم في وضع NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>بدّل إلى وضع WFP في &lt;a href=&quot;settings&quot;&gt;طريقة إعادة توجيه الحزم&lt;/a&gt; في الإعدادات العامة لاستخدام Traffic Shaper.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>انقر لتشغيل Traffic Shaper</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>قلّل الازدحام وحسّن الاستقرار.</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 للواجهة:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 العام:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 العام:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>تحذير:</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>Multi Internet غير نشط حاليًا، </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>يجب تحديد واجهتي شبكة على الأقل بخدمة نشطة.</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>تم ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>رُتّبت اتصالاتك حسب الأولوية المحددة. Multi Internet نشط.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>فشل ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>يُرجى التحقق من الإعدادات وإعادة المحاولة.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>ضبط ترتيب أولوية الشبكات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>اختر أولوية لكل شبكة.</translation>
    </message>
</context>
<context>
    <name>LastResultCard</name>
    <message>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>نتيجة من السجل</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>موقع المستخدم</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>بيانات الجلسة الأخيرة</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>تقييم الاتصال</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>لا توجد اتصالات بعد</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>اعرض بيانات جلستك الأخيرة هنا وقيّم جودتها.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>جاهز للتحسين؟ &lt;a href=&quot;#&quot;&gt; إضافة اتصال &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>محدود بـ %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>جارٍ ربط حساب %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>يُرجى المتابعة في متصفحك لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>لم يُفتح؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>جارٍ تحليل المسارات</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>كل المناطق</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>منصة</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>لتحسين الألعاب</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>مدعومة بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>بينغ أقل في كل مباراة</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>مسارات ذكية</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>اتصال مستقر</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>لعبة مدعومة</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>موقع ترحيل</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>متوسط قفزات البينغ</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>جارٍ تحميل التطبيقات</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>جارٍ تحميل الإعدادات</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>فشل التحقق من reCAPTCHA.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>فشل تسجيل الدخول بعد reCAPTCHA.</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>تعذّر الحصول على معلومات العتاد.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>جارٍ تسجيل الدخول</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>تعذّرت حماية بيانات الاعتماد المحفوظة: %1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>تعذّرت قراءة كلمة المرور المحفوظة: %1</translation>
    </message>
</context>
<context>
    <name>LoginFormMessages</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>أو تابع باستخدام</translation>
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
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>التسجيل</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>أدخل البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>لا يمكن ترك البريد الإلكتروني فارغًا</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>يُرجى إدخال بريد إلكتروني صالح</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>لا يمكن ترك كلمة المرور فارغة</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>إبقائي مسجلًا</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>نسيت كلمة المرور؟</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>هذا البريد مرتبط بالفعل بـ Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>يُرجى تسجيل الدخول بحساب Discord للمتابعة.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>هذا البريد مرتبط بالفعل بـ Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>يُرجى تسجيل الدخول بحساب Google للمتابعة.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>هذا البريد مرتبط بالفعل بـ Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>يُرجى تسجيل الدخول بالبريد الإلكتروني وكلمة المرور للمتابعة.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>حدثت مشكلة في طريقة تسجيل الدخول هذه.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>يُرجى المحاولة مجددًا باستخدام البريد الإلكتروني وكلمة المرور.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>فشل تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>البريد الإلكتروني أو كلمة المرور غير متطابقين.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>البريد الإلكتروني غير معتمد.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>يُرجى تسجيل الدخول في %1 لتفعيل حسابك.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>يلزم تأكيد البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>يُرجى تأكيد بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>الوصول غير مسموح.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>لا يمكنك المشاركة في هذا الاختبار التجريبي المغلق.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>تغيّر خادم المصادقة.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>يُرجى إعادة إدخال البريد الإلكتروني وكلمة المرور.</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>يلزم فحص أمني.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>يُرجى إكمال الفحص الأمني للمتابعة.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>يتطلب حسابك حل اختبار تحقق،</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>انقر هنا</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>فشل الفحص الأمني.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>رمز reCAPTCHA غير صالح. يُرجى</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>انتهت صلاحية رمز reCAPTCHA. يُرجى</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>انتهت صلاحية كلمة المرور.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>لحماية حسابك بشكل أفضل، نطلب منك </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>إعادة تعيينها الآن</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>تحذير.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>يُرجى المحاولة لاحقًا. إذا استمرت المشكلة، تواصل مع مركز الدعم </translation>
    </message>
    <message>
        <source>here</source>
        <translation>هنا</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;يتطلب تسجيل دخولك عبر %1 تأكيدًا!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>الانتقال إلى بوابة Morvane</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>جارٍ البحث عن تحديثات... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>أُزيل الخادم</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>السجلات المسجّلة</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>الوقت | الأحداث</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>لديك رسالة جديدة</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>رسائل جديدة</translation>
    </message>
    <message>
        <source>message</source>
        <translation>رسالة جديدة</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>استعادة النافذة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>مرحبًا بك في Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>احصل على أقل بينغ وصفر فقدان للحزم في أقل من 60 ثانية.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>اختر لعبتك ونتولى الباقي.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>سأستكشف بنفسي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>لم تُحفظ الإعدادات. هل تريد المغادرة حقًا؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>نعم، أريد المغادرة</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>تجربة </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>اللعب</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> الخاصة بك</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>محسّنة</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>&lt;b&gt;تقنيتنا المحسّنة بالذكاء الاصطناعي&lt;/b&gt; تضمن اتصالًا مستقرًا.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>حان الوقت لنقل</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>اتصالك إلى</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>المستوى التالي!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>هناك &lt;b&gt;أكثر من 2000 لعبة&lt;/b&gt; لك &lt;br&gt;لتلعب عبر الإنترنت بـ&lt;b&gt;جودة&lt;/b&gt; و&lt;br&gt;&lt;b&gt;سرعة&lt;/b&gt; اتصال.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>لماذا اخترتنا للارتقاء&lt;br&gt; بـ&lt;b&gt;تجربة&lt;/b&gt; اللعب لديك؟</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS منخفض، لعب متقطع</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>لا يمكن تحسين مسارات الخوادم</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>النظام يبطئ الأداء</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>بينغ مرتفع، استجابة بطيئة</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>صعوبة اختيار الخادم الأقل تأخيرًا</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>اتصال غير مستقر أو متقلب</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>مرحبًا بك في Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>احصل على أقل بينغ وصفر فقدان للحزم في أقل من 60 ثانية.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>اختر لعبتك ونتولى الباقي.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>سأستكشف بنفسي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>السريع</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>سأطّلع عليه لاحقًا</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>فهمت!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation>تعذّر تطبيق المسارات. يُرجى إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>طُبّقت المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>ابدأ اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>وكيل Morvane معطّل حاليًا</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>لتحسين هذا الاتصال، يجب تفعيل وكيل Morvane.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>التفعيل وتطبيق المسارات</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>تغيير الخادم</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>الخادم غير متاح حاليًا</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>اختر خادمًا آخر لإبقاء اتصالك قائمًا.</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>يمكنك نسخ رسالة الخطأ أدناه والتواصل مع فريق الدعم</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>قنوات الدعم لدينا</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>حسنًا، إغلاق</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>قيد التشغيل: %1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>يُرجى إعادة تشغيل النظام لاستخدام برنامج تشغيل NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>خطأ في الوكيل</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>لا تتوفر طرق لإعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>جارٍ تشغيل الوكيل</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>جارٍ إيقاف الوكيل</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>جارٍ تغيير إعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>برنامج تشغيل Morvane غير مثبّت أو فشل تحميله. يُرجى إعادة تشغيل الجهاز وإعادة تثبيت Morvane، وإذا استمر الخطأ فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>رُصد إصدار غير صالح من برنامج التشغيل. يُرجى إعادة تثبيت Morvane، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>الوكيل غير نشط</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>يبدو أن جدار حماية يحظر برنامج تشغيل Morvane. ستُغيَّر طريقة إعادة توجيه الحزم في محاولة لحل المشكلة.</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>حظر جدار الحماية Morvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>يُرجى تعطيل جدار الحماية أو إضافة Morvane إلى الاستثناءات. إذا استمر الخطأ فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>إيقاف تحسين Morvane</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>ستتوقف كل الاتصالات النشطة. لن تتمكن من تحسين أي تطبيق حتى تعيد تشغيل المفتاح.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>نعم، أوقف؟</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>جارٍ إغلاق Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>انتهت جلستك، سجّل الدخول مجددًا</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>انتهت صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>خطأ في سجل التطبيقات</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 غير محسّن</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>لا يتوفر مسار إلى خوادمه. يعيد Morvane قياس المسارات.</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>تعذّر حفظ أحد الإعدادات</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>قد يكون القرص ممتلئًا. يواصل Morvane المحاولة وسيحفظه فور توفر مساحة.</translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>Morvane_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
</context>
<context>
    <name>Morvane_Page</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>لا يوجد مسار إلى خادم الاختبار</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>انتهت المهلة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>إحصاءات MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>يعرض المراحل التي يمر بها اتصالك للوصول إلى الخادم. يساعدك على رصد أي بطء أو فقدان للبيانات على الطريق.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>الفقد</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>الأسوأ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>زمن الاستجابة (ويُعرف أيضًا بالبينغ) هو الوقت الذي تستغرقه البيانات للانتقال من جهازك إلى الخادم والعودة. انخفاضه يعني استجابة أسرع.</translation>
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
        <translation>تم ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>رُتّبت اتصالاتك حسب الأولوية المحددة. Multi Internet نشط.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>حُدّثت الشبكات</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>أُدرجت كل الشبكات المتاحة لـ Multi Internet.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>تغيّرت أولويات الشبكة</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>سينقطع الإنترنت لفترة وجيزة حتى تسري التغييرات.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>إذا اخترت عدم التطبيق الآن، فستسري الإعدادات عند إعادة تشغيل الكمبيوتر في المرة القادمة.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>سأفعل ذلك لاحقًا</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>نعم، أعد تشغيل الاتصالات</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Morvane الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>هل تريد معرفة السبب المحتمل؟ &lt;a href=&apos;#&apos;&gt;عرض الحلول الممكنة&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>شيء ما في نظامك يمنع Morvane من تشغيلها.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>عدم توفر صلاحيات المسؤول أثناء التثبيت</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>تثبيت برنامج التشغيل معيب ويحتاج إلى إعادة تثبيت</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>تحديث Windows حديث</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>برنامج التشغيل غير مدعوم</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>شغّل Morvane كمسؤول وأعد المحاولة</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>أعد تشغيل الكمبيوتر وأعد المحاولة</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>أزل التثبيت وثبّت Morvane من جديد</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>إذا استمر الخطأ، يُرجى</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>التواصل مع الدعم</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>استخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>تحديث الشبكات</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>تحقّق من توفر شبكات جديدة.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>بياناتي</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>رابط الإحالة الخاص بي</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>نُسخ الرابط إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane يعمل</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane متوقف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>NavbarNotFound</name>
    <message>
        <source>No results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>لم تجد ما تبحث عنه؟</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>طلب تطبيق</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 للواجهة:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 العام:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 العام:</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet غير نشط</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet مفعّل</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بها خدمة نشطة؛ Multi Internet غير نشط حاليًا. تحتاج إلى واجهتين أو أكثر.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(المسارات:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>تعذّر اكتشاف الشبكة باستخدام %1 لأن مزوّد الإنترنت يحدّ من عدد الطلبات.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>تغيير الطريقة إلى %1 وإعادة المحاولة؟</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>إعدادات شبكة Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>يعيد إعدادات شبكة النظام
إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>إعادة تعيين إعدادات الشبكة</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>ابقَ على اطلاع</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>عرض كل المنشورات</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>اطّلع عليه!</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation>لم يُرصد اتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>تحقّق من اتصالك أو تواصل مع مزوّد الإنترنت. إذا كان الإنترنت يعمل، يُرجى التواصل مع فريق الدعم.</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>Multi Internet يحتاج إلى انتباه — الحالة غير نشطة.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>انقطعت الواجهة %1؛ لم يتبقَّ سوى %2 واجهة نشطة. &lt;br&gt;&lt;br&gt;افتح Multi Internet للتحقق.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>انقطعت الواجهة %1؛ لم يتبقَّ سوى %2 واجهة نشطة. </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;افتح Multi Internet&lt;/a&gt; للتحقق.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>تم طلب اللعبة!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>سنراجع طلبك قريبًا.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>بلغت حد الطلبات</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>لقد بلغت الحد. أعد المحاولة بعد 24 ساعة.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>تعذّر إرسال الطلب. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>تتطلب بعض تحسينات النظام إعادة التشغيل لتسري.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>تعذّر اكتشاف الشبكة بكل الطرق المتاحة</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>قد لا يعمل Morvane بشكل صحيح. يُرجى التواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>لديك رسالة جديدة</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>رسائل جديدة</translation>
    </message>
    <message>
        <source>message</source>
        <translation>رسالة جديدة</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>عذرًا! أنت غير متصل</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>سنعيد الاتصال تلقائيًا فور عودة الإنترنت.</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>خيارات التحسين</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>التحسين الفوري</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>يراقب شبكتك فوريًا ويبدّل المسارات
تلقائيًا عند رصد مسار أفضل.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>التحسين الذكي</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>يتجاهل المسارات ضعيفة الأداء المحتمل ويركّز
فقط على التي تحسّن اتصالك فعلًا.
هذا يجعل التحسين أسرع وأكثر كفاءة.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>استخدام مسارات مزدوجة</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>يكتسب اتصالك جسرًا إضافيًا على الطريق،
ما يتيح لك الوصول إلى وجهتك أسرع وخفض
البينغ، لكن هذه القفزة الإضافية قد تزيد احتمال
فقدان الحزم.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>تم تفعيل المسارات المزدوجة!</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>تم تعطيل المسارات المزدوجة!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>تم تفعيل الإعداد بنجاح.</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>تم تعطيل الإعداد بنجاح.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>مستوى دقة التحسين</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>التحسين الأعلى دقة يفحص مسارات أكثر
لتثبيت أفضل مسار لكنه قد يستغرق وقتًا أطول قليلًا.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>ضُبط مستوى دقة التحسين على %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>تم تغيير الإعداد بنجاح.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>بروتوكول تحليل المسار</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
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
        <translation>إصدار IP لتحليل المسار</translation>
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
        <translation>جاهز للتحسين؟</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>أضف لعبة أو تطبيقًا واضمن أفضل مسار اتصال.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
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
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>تعزيز الكمبيوتر</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>تحسينات النظام</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>منظّف RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>محسّن DNS</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>تحسينات أداء النظام</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>أداء عالٍ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>البينغ الحالي</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation>زمن الاستجابة (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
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
        <translation>البينغ الحالي</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet غير نشط</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet مفعّل</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بها خدمة نشطة؛ Multi Internet غير نشط حاليًا. تحتاج إلى واجهتين أو أكثر.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>فشل اختبار بينغ المنطقة</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>جارٍ قياس البينغ لمناطق اللعبة المحددة</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>اكتمل اختبار بينغ المنطقة</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأً مؤقتًا.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>سيستغرق هذا بضع ثوانٍ فقط...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>اعرض نتائج بينغ المناطق.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>إعادة اختبار البينغ</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>افحص بينغ اللعبة</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>اعرف البينغ لعدة خوادم للعبة حسب المنطقة التي تختارها.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>اختر لعبة لقياس البينغ</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>لم يُفحص البينغ بعد</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>تحقّق من زمن استجابة اللعبة دون Morvane. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>تريد اختبار الأداء؟ &lt;a href=&quot;#&quot;&gt;اختر لعبة لقياس البينغ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>عرض السجل</translation>
    </message>
</context>
<context>
    <name>PingResultHeader</name>
    <message>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>أفضل الخوادم</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>أسوأ الخوادم</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>منطقة الخادم (أ-ي)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>منطقة الخادم (ي-أ)</translation>
    </message>
</context>
<context>
    <name>PingResultList</name>
    <message>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>أعلى بينغ</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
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
        <translation>الخادم لا يستجيب</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>الاتصال بالخادم غير متاح لهذه المنطقة</translation>
    </message>
</context>
<context>
    <name>PolicySelector</name>
    <message>
        <source>Primary</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>ثانوي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>محظور</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>قيّم اتصالك</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>سيئ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>رائع</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>ساعدنا على فهم اختيارك! أخبرنا بأسبابك. رأيك مهم!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>إزالة التعليق</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>إضافة تعليق</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>PowerColumn</name>
    <message>
        <source>Multi Internet is not supported in NDIS mode</source>
        <translation>Multi Internet غير مدعوم في وضع NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>جارٍ تحديد الاتصالات</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>انقر لتشغيل Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>سيستغرق هذا بضع ثوانٍ فقط... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>استخدم اتصالات متزامنة. مثالي لمن لديه أكثر من مزوّد.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>بدّل إلى وضع WFP في &lt;a href=&quot;settings&quot;&gt;طريقة إعادة توجيه الحزم&lt;/a&gt; في الإعدادات العامة لاستخدام  Multi Internet.</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>الأقصى (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>الأدنى (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>تم تغيير حجم النافذة</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>العمليات الجارية</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>أولوياتي</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>أولوياتي (محظورة: %1 %2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>لا توجد تطبيقات بأولويات معدّلة بعد</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>عند تغيير أولوية تطبيق، يبقى الإعداد حتى إزالة التطبيق أو إعادته إلى الافتراضي.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>لم يُعثر على نتائج</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>لم نعثر على أي عملية تطابق بحثك.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>جرّب تعديل البحث أو تحقّق من أن العملية قيد التشغيل.</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>ستظهر هنا التطبيقات التي يحسّنها Morvane</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>تطبيقات أخرى</translation>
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
        <translation>محسَّن</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>مزيد من التفاصيل</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> هل تريد بالتأكيد تسجيل الخروج؟ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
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
        <translation>UDP بروتوكول لإرسال البيانات بسرعة دون التحقق من وصول كل جزء بشكل صحيح. مناسب للأنشطة التي تحتاج إلى السرعة وتتحمل خسائر صغيرة، مثل الألعاب عبر الإنترنت والبث المباشر.</translation>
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
        <translation>يضمن TCP وصول كل البيانات بأمان وبالترتيب الصحيح. هو أكثر موثوقية لكنه أبطأ قليلًا من UDP، ما يجعله مثاليًا لتصفح الويب أو تنزيل الملفات.</translation>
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
        <translation>ICMP بروتوكول لفحص حالة الشبكة، كما عند تنفيذ &apos;ping&apos; لاختبار اتصالك. لا يُستخدم لنقل البيانات مثل UDP وTCP لكنه يساعد في تشخيص مشكلات الشبكة.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>متوسط زمن الاستجابة</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>الحزم</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>عدد الحزم المرسلة والمستلمة.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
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
        <translation>أعد تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>كلمة المرور التي تلقيتها مؤقتة. نطلب منك إعادة تعيينها الآن.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>يجب أن تتضمن كلمة المرور:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8 أحرف على الأقل</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>رقمًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>رمزًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>حرفًا صغيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>حرفًا كبيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;عذرًا، حدث خطأ ما!&lt;/b&gt; يُرجى المحاولة مرة أخرى، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>التأكيد وتسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>التحقق من ملف قواعد الوكيل</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>كل المناطق</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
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
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>شيء ما في نظامك يمنع Morvane من تشغيلها.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>صلاحيات المسؤول غير متوفرة</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>تحديث Windows حديث</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>برنامج مكافحة فيروسات أو جدار حماية أو برنامج أمان آخر يحظر الوصول</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>شغّل Morvane كمسؤول</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>أعد تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>تحقّق من إعدادات مكافحة الفيروسات وجدار الحماية</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>حُدّثت قائمة السماح!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>أُزيل %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Morvane الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>هل تريد معرفة السبب المحتمل؟ &lt;a href=&apos;#&apos;&gt;عرض الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>قائمة السماح</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>لا تنظّف هذه التطبيقات</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>لا توجد استثناءات</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>أبقِ تطبيقاتك الأساسية دون مساس</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>تفضّل عدم تنظيف تطبيق معيّن؟ &lt;a href=&apos;#&apos;&gt;إضافة تطبيق&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>نُظّفت الذاكرة بنجاح</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>أصبح %1 GB من RAM متاحًا الآن.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>تعذّر تنظيف الذاكرة</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>أعد المحاولة أو أعد تشغيل الكمبيوتر.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>منظّف RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>عزّز أداء النظام بمسح الذاكرة غير الضرورية.&lt;br&gt;مفيد بعد الاستخدام المطوّل أو عند تشغيل تطبيقات متعددة.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>يحتاج إلى تنظيف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>مستخدمة</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>متاحة</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>الإجمالي %1 GB</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>مراقبة الخوادم</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>تابع تغيّر البينغ لاتصالك فوريًا.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>عنوان IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>كل المقاييس</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>المراقبة معطّلة</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>قِس اتصالك دون Morvane. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>عرض تتبع بينغ الخوادم؟ &lt;a href=&quot;#&quot;&gt; تفعيل&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>تعذّر تشغيل الخادم المحلي</translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation>في انتظار reCAPTCHA...</translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation>يُرجى إكمال reCAPTCHA في متصفحك.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>لم يُفتح؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RedirectionRow</name>
    <message>
        <source>Redirection method</source>
        <translation>طريقة إعادة التوجيه</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>تحدد كيف يعيد Morvane توجيه بيانات شبكتك
ويحسّنها.

تلقائي: يختار Morvane الطريقة الأنسب.

WFP: الطريقة الحالية المتوافقة مع كل الميزات.

NDIS: طريقة قديمة للأنظمة التي لا
تدعم WFP. لكنها لا تدعم ميزتي Multi Internet
وأولوية حركة المرور.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (قديم)</translation>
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
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>العالم</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>متى تستخدمه؟</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>اختيار الخادم التلقائي</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>يختار Morvane ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه حسب منطقة اللعبة على المستوى العالمي أو القاري.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>لزمن استجابة أقل واستقرار أفضل دون الحاجة إلى معرفة موقع خادم اللعبة.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>اختيار الخادم اليدوي</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>تختار خادم Morvane الأقرب إلى خادم اللعبة لتحسين اتصالك وربما خفض زمن الاستجابة.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>لزمن استجابة أقل واستقرار أفضل، أو لفرض منطقة محددة باختيار خادم قريب.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>اختيار خادم المجتمع</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>يختار Morvane ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه حسب منطقة خادم المجتمع.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>لزمن استجابة أقل واستقرار أفضل عند الاتصال بخادم مجتمع.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>اختر مسارًا لـ %1</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>اختر المنطقة التي ستلعب فيها، وسنجد أقرب خادم لدينا.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>اختر أحد خوادمنا القريبة من الخادم الذي ستلعب عليه.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>اختر أحد خوادم المجتمع المدرجة الذي تريد الاتصال به.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;تنبيه.&lt;/b&gt; لضمان الاستقرار وخفض زمن الاستجابة عند الاختيار اليدوي، يجب اختيار خادم Morvane الأقرب إلى خادم اللعبة، وإلا فقد تقل كفاءة الخدمة.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>طلب لعبة/تطبيق جديد</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>رسمي</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>خادم خاص</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>أدخل المعلومات</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>الاسم الرسمي *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>يُرجى إدخال اسم رسمي صالح</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>اسم الخادم الخاص *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>يُرجى إدخال اسم خادم صالح</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>موقع الخادم الخاص *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>الموقع الرسمي *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>يُرجى إدخال عنوان URL كاملًا، بما في ذلك http:// أو https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>حظر إقليمي</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> لا يمكنك الوصول إلى اللعبة بسبب موقعك؟ هذا حظر إقليمي.&lt;br&gt;حدّد هذا الخيار إذا كان الوصول مقيّدًا حسب المنطقة.&lt;br&gt;يمكنك إضافة مزيد من المعلومات أدناه (مثلًا: اليابان فقط)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>أدخل معلومات إضافية (اختياري)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>ساعدنا في تحديد اللعبة/التطبيق</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>ليست مثبّتة على جهازي</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>اختر عملية قيد التشغيل (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>أبقِ اللعبة/التطبيق مفتوحًا ليظهر في قائمة الاختيار.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>جارٍ معالجة الطلب</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>طلب</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>اختر عملية قيد التشغيل للمتابعة.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>املأ جميع الحقول المطلوبة للمتابعة</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Morvane server</source>
        <translation>خادم Morvane</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>واجهة الشبكة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>أعلى بينغ</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>آخر بينغ</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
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
        <translation>مفقود</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>قائم</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>المتطلب</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;اعرف المزيد&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>شارك على وسائل التواصل.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>تباهَ بها!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>نتائج رائعة؟</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>استعرضها!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>مشكلات في الاتصال؟</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>أخبر أصدقاءك!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>لعب غير مستقر؟</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>حسّن مع Morvane!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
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
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>نتائج الماسح السابقة</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>التحقق من تحليل DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>جارٍ فحص زمن استجابة خادم DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>جارٍ قياس متوسط سرعة تحليل DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>جارٍ تقييم موقع الخادم...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>فحص زمن استجابة البروتوكولات</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>جارٍ قياس التذبذب لتقييم نقل البيانات...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>جارٍ فحص متوسط زمن الاستجابة لكل بروتوكول...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>جارٍ تتبع معدلات نقل الحزم...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>جارٍ قياس فقدان الحزم في الاتصال...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>قياس أداء الاتصال</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>جارٍ قياس تضخم المخزن المؤقت ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>جارٍ فحص زمن الاستجابة دون حمل وأثناء التنزيل والرفع...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>جارٍ تحليل الأداء للتصفح والمكالمات والألعاب...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>جارٍ قياس سرعة التنزيل...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>جارٍ التحقق من سرعة الرفع...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>تحليل توجيه البيانات</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>جارٍ قياس زمن استجابة كل مسار...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>جارٍ تتبع فقدان الحزم عند كل قفزة...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>جارٍ مراقبة البيانات المرسلة والمستلمة...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>جارٍ تقييم أزمنة الاستجابة...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>جارٍ تحديد المسارات ذات زمن الاستجابة المرتفع...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>اكتمل الفحص</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>اطّلع على نتائجك الآن</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>جارٍ جلب الإعدادات...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>جارٍ جلب قائمة الخوادم...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>جارٍ اختيار أفضل خادم حسب البينغ...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>جارٍ بدء اختبار تضخم المخزن المؤقت...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>جارٍ بدء اختبار التنزيل...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>جارٍ اختبار سرعة التنزيل...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>جارٍ بدء اختبار الرفع...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>جارٍ اختبار سرعة الرفع...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>فشل الفحص!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>ماذا تريد أن تحلل؟</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>اختر جوانب اتصالك بالإنترنت المراد تحليلها. ألغِ تحديد ما لا تحتاجه، أو أبقِ الكل محددًا لتشخيص كامل للشبكة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>التحقق من تحليل DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>تحقّق مما إذا كان خادم DNS الحالي يعمل. فهو يضمن وصولًا سريعًا وآمنًا إلى خوادم الألعاب.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>تحليل DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>عند بدء لعبة، يحوّل جهازك أسماء النطاقات فورًا إلى عناوين IP ويوصلك بخوادم اللعبة بسلاسة.

يضمن تحليل DNS السريع بقاءك في اللعبة دون تأخير.

وهو أمر حاسم لتجربة لعب سلسة تُحسب فيها كل ثانية.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>قياس أداء الاتصال</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>افحص سرعة اتصالك وقيّم العوامل الرئيسية المؤثرة في جودته لضمان لعب سريع وسلس دون تأخير.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>سرعة الاتصال</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>تقيس سرعة الاتصال مدى سرعة انتقال البيانات من جهازك إلى خوادم الألعاب.

السرعة الأعلى تعني لعبًا أكثر سلاسة، مع تسجيل أفعالك فوريًا.

يفحص معدل النقل مدى تعامل اتصالك مع كميات كبيرة من البيانات أثناء المباريات الحماسية، ليبقيك في المقدمة.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>فحص زمن استجابة البروتوكولات</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>قيّم استقرار الاتصال وأداءه في بروتوكولات UDP وTCP وICMP بقياس زمن الاستجابة والتذبذب وفقدان الحزم.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>جودة الاتصال</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>جودة الاتصال لا تقتصر على السرعة، بل تشمل الموثوقية والثبات أيضًا.

البينغ المنخفض يعني استجابة أسرع.

فحص فقدان الحزم يضمن وصول بياناتك إلى الخادم ويمنع الانقطاع.

قياسات التذبذب وتضخم المخزن المؤقت تضمن بقاء اتصالك مستقرًا ولعبك سلسًا وثابتًا.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>تحليل توجيه البيانات</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>افحص مسار بياناتك بحثًا عن الاختناقات. وراقب أيضًا الاتصال بين مواقع الشبكة.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>توجيه البيانات</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>يرسم توجيه البيانات الرحلة التي تقطعها بياناتك من خوادم الألعاب وإليها، ليبقى اتصالك سلسًا ودون تأخير.

تتتبع أدوات مثل MTR هذا المسار وترصد أي اختناقات قد تبطئك.

بتحسين هذه المسارات نقلل التأخير ونضمن لعبًا سلسًا وسريع الاستجابة.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>اكتمل التصدير!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>حُفظت نتيجة الماسح بصيغة PNG.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>تعذّر حفظ الصورة في %1.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>لم يُشغَّل الماسح بعد</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>شغّل الماسح لتحليل اتصالك دون Morvane. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>مستعد للبدء؟ &lt;a href=&quot;#&quot;&gt;تشغيل الماسح&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>افحص شبكتك لتحديد المشكلات المحتملة وتحليل الأداء.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>تشغيل الماسح</translation>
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
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>جارٍ التحقق من وصولك</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>يُرجى الانتظار أو &lt;a href=&quot;%1&quot;&gt; المتابعة دون تسجيل دخول تلقائي &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>تعذّر تغيير اللغة</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>تحسين الخادم</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>تعذّرت إضافة هذا الخادم. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>البينغ</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>المعدل</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>القفزات</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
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
        <translation>مناطق مخصصة</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>ابحث عن خادم</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>ابحث عن منطقة مخصصة</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>ابحث عن منطقة</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>ليس ما توقعته؟ &lt;a href=&quot;#&quot;&gt; مركز المساعدة &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation>تحديث البينغ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(موصى به)</translation>
    </message>
</context>
<context>
    <name>SessionMetrics</name>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بينغ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البينغ</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>متوسط التذبذب</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
</context>
<context>
    <name>SettingsEntryRow</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>تلقائي (موصى به)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>قديم - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>تجريبي - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>سيتعيّن عليك إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>الوظيفة غير متاحة</translation>
    </message>
</context>
<context>
    <name>ShapeBridgeBox</name>
    <message>
        <source>Morvane Server</source>
        <translation>خادم Morvane</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>الأولوية (افتراضي)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>التطبيق (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>التطبيق (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>التنزيل (الأعلى - الأدنى)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>التنزيل (الأدنى - الأعلى)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>الرفع (الأعلى - الأدنى)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>الرفع (الأدنى - الأعلى)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>تعزيز الكمبيوتر</translation>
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
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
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
        <translation>خوادم المجتمع</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>أ-ي</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>ي-أ</translation>
    </message>
</context>
<context>
    <name>SpeedCards</name>
    <message>
        <source>Web browsing</source>
        <translation>تصفح الويب</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>المكالمات الصوتية</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>بث فيديو 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>مؤتمرات الفيديو</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>ألعاب بزمن استجابة منخفض</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>المقاييس:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>التنزيل: &gt; 2 Mb/s | الرفع: &gt; 100 Kb/s | زمن الاستجابة: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 100 Kb/s | الرفع: &gt; 100 Kb/s | زمن الاستجابة (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>بث فيديو 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 25 Mb/s | زمن الاستجابة (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 5 Mb/s | زمن الاستجابة (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 3 Mb/s | زمن الاستجابة (المئين 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>زيادة زمن الاستجابة &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>يوضح أداء اتصالك في أنشطة مختلفة حتى أثناء الاستخدام الكثيف للشبكة.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>في الظروف المثالية</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>تحت الحمل</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>يوضح المدة التي تستغرقها البيانات بين جهازك والخادم. كلما انخفض زمن الاستجابة، استجاب اتصالك أسرع.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>دون حمل</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>تحت الحمل (تنزيل)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>تحت الحمل (رفع)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>تضخم المخزن المؤقت</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>يوضح كيف يتعامل اتصالك مع حركة المرور الكثيفة. الزيادات الأقل في زمن الاستجابة تعني استقرارًا أفضل.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>السرعة التي تستقبل بها البيانات من الإنترنت، كما عند تنزيل الملفات أو مشاهدة الفيديو. كلما زادت السرعة، وصلت إلى المحتوى أسرع.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>السرعة التي ترسل بها البيانات إلى الإنترنت، مثل رفع الملفات أو البث المباشر. سرعة الرفع الأعلى تعني رفعًا أسرع.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>البيانات المستخدمة:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>متوسط البينغ:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>التذبذب:</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>تعذّر جلب إعدادات اختبار السرعة</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>إعدادات اختبار السرعة غير صالحة</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>تعذّر جلب أي خادم اختبار</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>لم تستجب خوادم الاختبار</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>تعذّر تحليل عنوان خادم الاختبار</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>لم تُنقل أي بيانات أثناء اختبار التنزيل</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>فشل الاختبار التمهيدي للتنزيل</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>لم تُنقل أي بيانات أثناء اختبار الرفع</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>فشل الاختبار التمهيدي للرفع</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>تعذّر استلام رد تسجيل الدخول: المنفذ %1 قيد الاستخدام</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>تمت المصادقة بنجاح. يمكنك إغلاق هذه الصفحة والعودة إلى تطبيق Morvane</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>تعذّر فتح أي متصفح لتسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>تم إلغاء تسجيل الدخول: لم يُمنح الإذن. يمكنك إغلاق هذه الصفحة والعودة إلى تطبيق Morvane</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>تعذّر تسجيل الدخول (%1). يمكنك إغلاق هذه الصفحة والعودة إلى تطبيق Morvane</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>شاهد كيف يعمل &lt;font color=&apos;%1&apos;&gt; اتصالك &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;دون Morvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>تقدّم لـ&lt;font color=&apos;%1&apos;&gt;تكتشف &lt;/font&gt; المشكلات التي &lt;font color=&apos;%1&apos;&gt;يمكننا مساعدتك &lt;/font&gt; في تحديدها عبر &lt;font color=&apos;%1&apos;&gt;ثلاث أدوات قوية &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;مجانًا.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>لست متأكدًا مما &lt;font color=&apos;%1&apos;&gt;يبطئ&lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;الإنترنت لديك؟&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>تائه في &lt;font color=&apos;%1&apos;&gt;التفاصيل التقنية &lt;/font&gt;محاولًا &lt;font color=&apos;%1&apos;&gt;فهم اتصالك&lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>هل تواكب باقة &lt;font color=&apos;%1&apos;&gt;الإنترنت &lt;/font&gt; لديك &lt;font color=&apos;%1&apos;&gt;ألعابك &lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>لست متأكدًا &lt;font color=&apos;%1&apos;&gt;مما يؤثر &lt;/font&gt; على اتصالك &lt;font color=&apos;%1&apos;&gt; في الأنشطة المختلفة&lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>سئمت من &lt;font color=&apos;%1&apos;&gt;الانضمام إلى خوادم &lt;/font&gt; فقط &lt;font color=&apos;%1&apos;&gt;لتكتشف لاحقًا أن البينغ مرتفع &lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>تجرّب &lt;font color=&apos;%1&apos;&gt;خوادم متعددة &lt;/font&gt; فقط لتجد &lt;font color=&apos;%1&apos;&gt;أفضل بينغ &lt;/font&gt;؟</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>محسَّن</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>ملف الإعدادات تالف. هل تريد الاحتفاظ به باسم &quot;%1&quot; في المجلد نفسه والبدء بالإعدادات الافتراضية؟</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>سيتعيّن عليك إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>الميزة غير متاحة</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>غير موصى به إذا...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>تقليل تأخر الإدخال</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>يقلل الخطوات التي تؤخر ظهور الصورة على الشاشة، ما يحسّن الإحساس العام بالسلاسة والتحكم.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>إذا لاحظت أي تأثير سلبي، نوصي بإيقافه. هذه الميزة تجريبية وقد يختلف سلوكها حسب إعداداتك.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>تقليل زمن إدخال لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>يقلل فاصل تكرار المفاتيح عبر إعدادات نظام التشغيل.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>إذا لاحظت أي تأثير سلبي، مثل تصرف اللعبة وكأنك ضغطت المفتاح نفسه مرتين، نوصي بإيقافه.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>إيقاف عدادات أداء Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>عطّل مراقبة Windows لتحرير موارد CPU وتحسين أداء الألعاب.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>إذا كنت تحب رؤية إحصاءات تفصيلية لأداء النظام أثناء اللعب أو تضبط أداء الكمبيوتر كثيرًا، فقد تفضّل إبقاء المراقبة مفعّلة.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>أقصى أداء للألعاب</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>يمنح الأولوية لمعالجة اللعبة ويقلل تأثير البرامج الأخرى.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>إذا كان لديك جهاز وحش يشغّل كل شيء على أعلى الإعدادات، فقد لا تلاحظ فرقًا. لكن من قال إنك تريد توفير الطاقة؟</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>أدنى أولوية لعمليات الخلفية</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>يخفض أولوية خدمات الخلفية ويحرر موارد أكثر للعبة.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>إذا كنت تستخدم برامج ثقيلة مع اللعبة (مثل التسجيل أو البث)، فقد تؤثر الأولوية الدنيا على أداء تلك المهام.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>إيقاف توفير طاقة الشبكة</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>يعطّل ميزات توفير طاقة الشبكة لتحسين استقرار الاتصال.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>إذا كنت تتصفح الويب أو تشاهد البث فقط، فقد يكون توفير قليل من الطاقة فكرة جيدة. لكن إذا كانت مهمتك الفوز، فقد يعيقك وضع التوفير.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>إيقاف تسجيلات Game Bar في الخلفية</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>يعطّل التسجيلات واللقطات التلقائية لتحرير الموارد وتحسين FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>إذا كنت تحب التقاط أفضل لقطاتك تلقائيًا ولا تريد تفويت أي مقطع ملحمي، فقد تفضّل إبقاء هذه الميزة مفعّلة.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>إبقاء كل الأنوية نشطة</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>يُبقي كل أنوية CPU نشطة لضمان أقصى أداء.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>إذا كان هدفك توفير الطاقة وتلعب شيئًا أقل تطلبًا، فقد لا تحتاج إلى كل الأنوية نشطة طوال الوقت.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>إيقاف طابع آخر وصول في NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>يعطّل تسجيل الملفات الأخيرة لتحسين أداء القرص.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>إذا كنت تستخدم الكمبيوتر للعمل مع ملفات كثيرة وتحتاج إلى سجل الوصول للتنظيم أو النسخ الاحتياطي، فالأفضل إبقاء هذا مفعّلًا.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>إيقاف SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>عطّل SuperFetch لتحرير مزيد من RAM للعبة.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>إذا كنت تتنقل كثيرًا وبسرعة بين برامج وألعاب متعددة، فقد يؤدي تعطيل هذه الميزة إلى بطء تحميلها عند عدم استخدامها.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>إيقاف فهرسة ملفات Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>عطّل فهرسة ملفات Windows لتحرير القرص لأنشطة أخرى.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>إذا كنت تستخدم البحث السريع كثيرًا للعثور على الملفات وتعتمد عليه في العمل، فقد تفضّل إبقاء الفهرسة مفعّلة.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>وضع الأداء الفائق</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>تفعيل خطة طاقة الأداء الفائق.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>إذا كنت تستخدم حاسوبًا محمولًا دون شاحن أو تحتاج إلى خفض استهلاك الطاقة، فقد تزيد هذه الميزة استهلاك الطاقة كثيرًا وتؤثر على عمر البطارية.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>تعطيل &quot;إيقاف توفير طاقة الشبكة&quot;؟</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>تفعيل &quot;إيقاف توفير طاقة الشبكة&quot;؟</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>نعم، عطّل</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>نعم، فعّل</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>سيؤدي تغيير هذا الإعداد إلى إعادة تشغيل كل اتصالات الشبكة.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>قد يسبب هذا عدم استقرار أو حتى فصلك عن المباريات الجارية. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>تعارض مع الطبقة العلوية</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>المتابعة على أي حال</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>&quot;الطبقة العلوية داخل اللعبة&quot; نشطة حاليًا. تفعيل هذه الميزة سيوقفها.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>تنبيه — قبل تفعيل الأداء العالي</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>يطبّق هذا الوضع عدة تحسينات للنظام. سيعيد تشغيل شبكتك، ويعطّل الطبقة العلوية داخل اللعبة، ويتطلب إعادة تشغيل الكمبيوتر لإكمال تطبيق كل التغييرات.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>نعم، فعّل الأداء العالي</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>المكتشفة</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>الحزم المرسلة</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>الحزم المستلمة</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>إبقائي مسجلًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Priority changed!</source>
        <translation>تم تغيير الأولوية!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>حُفظت تفضيلاتك.</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>لم تتغير الأولوية</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>تعذّر حفظ تفضيلاتك.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>تم تفعيل الوضع الذكي!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>ستتكيّف حركة المرور الآن ديناميكيًا حسب ظروف عرض النطاق لديك.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>تم تعطيل الوضع الذكي!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>لن تتكيّف حركة المرور بعد الآن ديناميكيًا حسب ظروف عرض النطاق لديك.</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>لم تتغير الحدود</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>أُعيدت الأولويات إلى الافتراضي!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>أُزيلت تفضيلاتك.</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>إعادة تعيين الأولويات إلى الافتراضي</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>سيؤدي هذا إلى إعادة تعيين أولويات جميع التطبيقات إلى الافتراضي (أولوية ثانوية). ستتم إزالة إعداداتك في &apos;أولوياتي&apos;.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد التعيين</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>يحدّ من سرعة الاتصالات خارج Morvane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>الوضع الذكي</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>يحدّ من حركة المرور ديناميكيًا حسب استخدامك لعرض النطاق، ولا يعمل إلا عندما يكون الوكيل بطيئًا.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>إعادة تعيين الأولويات</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>عملية Windows</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>لا نوصي باستخدام مسار واحد فقط إلا إذا كان عرض النطاق لديك محدودًا. &lt;b&gt; قد تتأثر تجربة اللعب لديك &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>تم تغيير اللغة إلى </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
</TS>
