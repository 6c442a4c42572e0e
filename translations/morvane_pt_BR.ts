<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutMorvane</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Apps adicionados no último mês</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Total de apps suportados</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total de conexões nesta semana</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Sobre o Morvane</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Lista de permissões atualizada!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 à lista de permissões.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>app adicionado</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>apps adicionados</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Mantenha seus apps essenciais intactos</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Processo em execução</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Procurar arquivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Adicionar à lista de permissões</translation>
    </message>
</context>
<context>
    <name>AddAppFilePage</name>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Selecione um arquivo .exe ou arraste e solte-o aqui</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Procurar arquivo</translation>
    </message>
</context>
<context>
    <name>AddAppProcessPage</name>
    <message>
        <source>Choose from active processes</source>
        <translation>Escolha entre os processos ativos</translation>
    </message>
</context>
<context>
    <name>AddServerSlot</name>
    <message>
        <source>Add Server</source>
        <translation>Adicionar servidor</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (padrão)</translation>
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
        <translation>Insira o host ou o IP do servidor</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Host já está sendo monitorado.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Tente outro host ou endereço IP. &lt;a href=&quot;#&quot;&gt;Tentar novamente&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Usar rotas locais primeiro</translation>
    </message>
    <message>
        <source>Morvane will give preference to routes from your location</source>
        <translation>O Morvane dará preferência a rotas da sua localização</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rotas IPv6</translation>
    </message>
    <message>
        <source>Morvane will give preference to IPv6 routes</source>
        <translation>O Morvane dará preferência a rotas IPv6</translation>
    </message>
    <message>
        <source>Download from Morvane CDN</source>
        <translation>Baixar da CDN do Morvane</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Usar servidor de jogo específico</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Rotas TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Rotas UDP</translation>
    </message>
    <message>
        <source>Plexaro® routes</source>
        <translation>Rotas Plexaro®</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>EUA Leste 1</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>N. Virgínia / us-east-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>EUA Leste 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Ohio / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>EUA Oeste 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>N. Califórnia / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>EUA Oeste 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Oregon / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Central / ca-central-1</translation>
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
        <translation>Central / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud Leste</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>EUA-Leste / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Oeste</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>EUA-Oeste / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Europa Central 1</translation>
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
        <translation>Europa Central 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Zurique / eu-central-2</translation>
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
        <translation>Europa Sul 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Milão / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Europa Sul 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>Espanha / eu-south-2</translation>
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
        <translation>Paris / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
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
        <translation>Cidade do Cabo / af-south-1</translation>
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
        <translation>Oriente Médio Central</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>EAU / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Oriente Médio Sul</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrein / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>Ásia-Pacífico L 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Hong Kong / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>Ásia-Pacífico L 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Taipé / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>Ásia-Pacífico NE 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tóquio / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>Ásia-Pacífico NE 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Seul / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>Ásia-Pacífico NE 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Osaka / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>Ásia-Pacífico S 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>Ásia-Pacífico S 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Hyderabad / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>Ásia-Pacífico SE 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Singapura / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>Ásia-Pacífico SE 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>Ásia-Pacífico SE 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Jacarta / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>Ásia-Pacífico SE 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Melbourne / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>Ásia-Pacífico SE 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Malásia / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>Ásia-Pacífico SE 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>Nova Zelândia / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>Ásia-Pacífico SE 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Tailândia / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Abra qualquer aplicativo e aproveite</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Quando você abrir um dos seus apps otimizados, os dados dele aparecerão aqui</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Could not open URL </source>
        <translation>Não foi possível abrir a URL </translation>
    </message>
    <message>
        <source> in your browser.</source>
        <translation> no seu navegador.</translation>
    </message>
</context>
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
        <translation>Verificar regras de proxy do WS</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update package %1 was refused: its signature is not valid</source>
        <translation>O pacote de atualização %1 foi recusado: a assinatura não é válida</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
</context>
<context>
    <name>ApplyRoutesButton</name>
    <message>
        <source>Apply routes</source>
        <translation>Aplicar rotas</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Escolha uma região ou servidor primeiro.</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Erro no registro de apps</translation>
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
        <translation>Medição de largura de banda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Ok, iniciar teste</translation>
    </message>
</context>
<context>
    <name>BandwidthIntroPage</name>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Prepare-se para testar sua conexão</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>É necessário um teste de velocidade para aplicar a priorização de tráfego à sua rede.</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Durante o teste, sua internet pode ficar instável temporariamente.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Para resultados mais precisos, pause os downloads e evite usar outros dispositivos na rede.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Este teste nos ajuda a definir a melhor largura de banda para otimizar sua conexão.</translation>
    </message>
</context>
<context>
    <name>BandwidthMeasurePage</name>
    <message>
        <source>Test completed</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Testando sua conexão...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Esta é a largura de banda detectada para sua conexão.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Aguarde enquanto medimos a largura de banda máxima da sua conexão.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Falha no teste</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Pode ser um problema de rede ou um erro temporário.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Rede principal</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitor</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>Com base no teste de velocidade de %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Definido manualmente em %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Monitor de largura de banda</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Testar velocidade</translation>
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
        <translation>Para você</translation>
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
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Este jogo não tem seleção de servidor %1.</translation>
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
        <translation>Servidor da comunidade</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Escolher outro servidor</translation>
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
        <translation>Latência</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>O protocolo orientado a conexão oferece comunicação confiável com vários recursos.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>O protocolo de transporte em tempo real sem conexão é mais rápido, mas menos confiável.</translation>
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
        <translation>Luta</translation>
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
        <translation>Corrida</translation>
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
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Esporte</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Sobrevivência</translation>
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
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>Quer seu servidor aqui?</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada corresponde à sua busca ou aos filtros.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explore outras opções. &lt;a href=&quot;#&quot;&gt;Ver todos os jogos&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Ir para Conexões</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Detalhes da conexão de %1</translation>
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
        <translation>Servidor do jogo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocolo / Porta</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Bytes recebidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Status geral</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Conexão de dados</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Detalhes da rota</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <source>Connection health</source>
        <translation>Saúde da conexão</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Status de saúde da conexão</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Estável – Boa conexão com pequenas variações
2. Instável – Oscilações perceptíveis, podem afetar o jogo
</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instável</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>TUDO PRONTO,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>APROVEITE!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>Você configurou seu primeiro aplicativo!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Morvane.</source>
        <translation>Agora é só abrir o jogo e aproveitar a experiência completa do Morvane.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Adicionar outro jogo</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Aproveitar agora</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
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
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Morvane Server</source>
        <translation>Servidor Morvane</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor do jogo</translation>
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
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet inativa</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet ativada</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requer atenção. Só uma interface tem serviço ativo; a Multi Internet está inativa. Você precisa de 2 ou mais interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Detalhes da conexão</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>Nenhum app configurado</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Adicione um app para configurar uma rota otimizada e melhorar a estabilidade e o ping.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>Precisa de ajuda? Execute a &lt;a href=&quot;#&quot;&gt; Configuração rápida &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Onde você quer verificar o ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Selecione o jogo e os servidores a analisar. Desmarque os que não precisar ou mantenha todos para verificar todos os servidores disponíveis.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 regiões de servidor disponíveis</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Trocar jogo</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Região do servidor</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Locais dos servidores</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medição de ping indisponível</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Pode ser um problema no servidor ou um erro temporário. Tente novamente mais tarde.</translation>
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
        <translation>Protocolo do servidor</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping atual</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>DNS padrão do Windows aplicado!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Suas configurações de DNS voltaram ao padrão do Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Atualizando lista de DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Testando todos os servidores DNS e atualizando a classificação.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>DNS mais rápido aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Sua conexão agora usa o servidor DNS mais rápido disponível.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Sua conexão agora usa o servidor DNS selecionado.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Não foi possível aplicar o servidor DNS. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Atualizado em %1</translation>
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
        <translation>&gt; 200 ms ou sem resposta</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>Não foi possível concluir o teste de DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Algo interrompeu a análise automática.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Tente novamente&lt;/a&gt; ou volte mais tarde.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>O Otimizador de DNS não é suportado em redes somente IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Conecte ou configure sua rede para usar IPv4 e ativá-lo.</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Restarting Proxy</source>
        <translation>Reiniciando o proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Limpar exceções</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Tem certeza de que deseja limpar essas exceções? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Tem certeza de que deseja redefinir as configurações?</translation>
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
        <translation>Conheça o Analisador de Rede</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Conheça</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Verificar ping</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>O que é isso?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Gateway não encontrado: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Pico detectado (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Perda de pacotes detectada</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>A resolução de DNS expirou</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Falha na busca do host %1: %2</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: no addresses found</source>
        <translation>Falha na busca do host %1: nenhum endereço encontrado</translation>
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
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Monitoramento em tempo real</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping de jogos</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Como funciona</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Monitoramento iniciado</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoramento parado</translation>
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
        <translation>Diagrama atualizado com sucesso.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Falha ao atualizar o diagrama. Tente novamente</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Diagrama de rota do jogo</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Atualizar diagrama</translation>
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
        <translation>Sua conexão com %1 foi pausada — escolha outro servidor</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>O servidor &apos;%1&apos; está indisponível no momento. Troque de servidor para manter sua conexão otimizada.</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>As regras de conexão foram atualizadas</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Atualizamos nossas regiões de rede da Ásia e da Oceania.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Com a inclusão da Oceania, algumas regras existentes podem precisar de atualização. Você tem regras de conexão usando a Ásia. Deseja alterá-las?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Mudar para Oceania</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Manter Ásia</translation>
    </message>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>Traffic Shaper desativado</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Detectamos que o software “Dr.Web” está instalado no seu sistema.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Ele causa conflitos com o Traffic Shaper, por isso o recurso foi desativado automaticamente para evitar problemas de conexão. Desinstale o “Dr.Web” para continuar usando o Traffic Shaper.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>Conflito com o WinDivert detectado!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Você está usando um software que usa o driver &quot;WinDivert&quot;. Isso pode interromper todas as suas conexões.</translation>
    </message>
    <message>
        <source>Please disable other softwares like &quot;GoodbyeDPI&quot; to continue using Morvane in WFP mode. You can also switch to the Legacy NDIS mode, but some Morvane features will not be available.</source>
        <translation>Desative outros softwares como o &quot;GoodbyeDPI&quot; para continuar usando o Morvane no modo WFP. Você também pode mudar para o modo NDIS legado, mas alguns recursos do Morvane não estarão disponíveis.</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Mudar para NDIS</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Turn off optimization for [%1]</source>
        <translation>Desativar otimização de [%1]</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Esta conexão será interrompida. Para otimizá-la de novo, você precisará reativar a chave.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Sim, desativar</translation>
    </message>
    <message>
        <source>Your session has expired</source>
        <translation>Sua sessão expirou</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Faça login novamente</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, fechar</translation>
    </message>
    <message>
        <source>Your password has expired</source>
        <translation>Sua senha expirou</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Por segurança, precisamos que você redefina sua senha.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Você será desconectado e suas conexões serão interrompidas.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Faça login com a nova senha para continuar.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Redefinir senha</translation>
    </message>
</context>
<context>
    <name>DnsCurrentBlock</name>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Mais rápido</translation>
    </message>
</context>
<context>
    <name>DnsHeaderCard</name>
    <message>
        <source>Rank DNS servers</source>
        <translation>Classificar servidores DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Tempo de resposta do DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Um DNS eficiente acelera a resolução de endereços e deixa as conexões mais rápidas e estáveis.</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Testar novamente</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Atualizar análises de DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Restaurar padrão do Windows</translation>
    </message>
</context>
<context>
    <name>DnsResponse</name>
    <message>
        <source>Avg. response</source>
        <translation>Resposta média</translation>
    </message>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada é o DNS local/do Windows e pode estar em cache, então o tempo de resposta não pode ser medido com precisão.</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sem resposta</translation>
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
        <translation>Atual</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Usar o mais rápido</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>DnsServerStatusCard</name>
    <message>
        <source>DNS server status</source>
        <translation>Status do servidor DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>O DNS traduz os endereços dos sites que você acessa. Aqui você vê a rapidez com que seu servidor DNS responde, indicando se ele funciona bem e com boa velocidade.</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Resposta média</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Mais rápido</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Não foi possível identificar os servidores DNS do sistema</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>A resolução de DNS não está funcionando, verifique sua configuração de DNS</translation>
    </message>
</context>
<context>
    <name>DnsTestingCard</name>
    <message>
        <source>Testing DNS servers</source>
        <translation>Testando servidores DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Isso levará só alguns segundos...</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Ocorreu um erro ao carregar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add App.exe</source>
        <translation>Adicionar App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Nenhuma exceção adicionada</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Adicione apps para ignorar os limites de velocidade. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Downloads sem limite? &lt;a href=&quot;#&quot;&gt; Adicionar app &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Limpar exceções</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Tem certeza de que deseja limpar todas as exceções?</translation>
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
        <translation>Adicionar exceção</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Escolha aplicativos que ignoram os limites de velocidade</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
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
        <translation>o app</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Aprenda a configurar um jogo.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esta é uma simulação de configuração de rota. Ao concluir o tutorial, siga as instruções para configurar seu jogo.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Pular tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Sair do tutorial</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Se sair agora, seu progresso não será salvo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Continuar tutorial</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Sim, sair do tutorial</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Escolha o jogo ou app para otimizar</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Use a busca para encontrar rapidamente o aplicativo que deseja otimizar.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Selecione uma região ou servidor para %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Clique aqui para abrir a seleção de servidores.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Você poderá escolher entre Automático, Manual ou Comunidade, se disponível.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Seleção do tipo de rota</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Automático:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> seleciona dinamicamente a melhor rota para sua conexão.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> permite que você mesmo escolha o servidor.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Comunidade:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> permite conectar por um servidor da comunidade.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Os tipos de rota disponíveis dependem do app selecionado.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Se uma opção estiver indisponível ou não aparecer, esse tipo de rota não é suportado para este app.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Escolha como conectar</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Escolha &quot;Todas as regiões&quot; quando disponível para melhores resultados ou selecione sua região preferida.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Morvane server you prefer.</source>
        <translation> Primeiro escolha sua região e depois o servidor Morvane de sua preferência.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Escolha um servidor da comunidade de um dos nossos parceiros para otimizar e jogar.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Para melhores resultados, escolha o servidor de destino do seu jogo (não necessariamente o mais próximo da sua casa) com a menor latência disponível.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Redirecionar login:</translation>
    </message>
    <message>
        <source> When you turn this on, Morvane sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Ao ativar, o Morvane envia seu login pelos nossos servidores. Observação: nem todo jogo tem essa opção.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Reotimizar:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Atualiza as rotas do jogo, mas você pode perder a conexão por um instante.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Configurações avançadas:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Aqui você ajusta mais opções da sua conexão, como priorizar rotas locais.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Use estes recursos apenas se conhecer configurações de rede ou se tiver problemas para conectar ao lobby do jogo.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Pronto para otimizar</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Agora clique em &quot;Aplicar rotas&quot; para otimizar sua conexão.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Aprenda a configurar uma rota</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Começar passo a passo</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Você ainda não terminou o tutorial</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Continuar tutorial</translation>
    </message>
</context>
<context>
    <name>FaqLinkLabel</name>
    <message>
        <source>Find out more </source>
        <translation>Saiba mais </translation>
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
        <translation>Erro de rede %1: %2</translation>
    </message>
    <message>
        <source>The download of &quot;%1&quot; is larger than %2 bytes</source>
        <translation>O download de &quot;%1&quot; é maior que %2 bytes</translation>
    </message>
    <message>
        <source>The redirect of &quot;%1&quot; to another server (&quot;%2&quot;) was refused</source>
        <translation>O redirecionamento de &quot;%1&quot; para outro servidor (&quot;%2&quot;) foi recusado</translation>
    </message>
    <message>
        <source>The error page of &quot;%1&quot; (HTTP %2) is larger than %3 bytes</source>
        <translation>A página de erro de &quot;%1&quot; (HTTP %2) é maior que %3 bytes</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Explore and play</source>
        <translation>Explore e jogue</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Morvane optimization, ensuring better network performance for private games.</source>
        <translation>Jogue nos melhores servidores da comunidade com otimização Morvane gratuita e melhor desempenho de rede em partidas privadas.</translation>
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
        <translation>Não foi possível alternar o estado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>Não foi possível reiniciar o computador</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>O Energy Efficient Ethernet (EEE) reduz o consumo de energia em períodos de pouca atividade de dados, mas prejudica o desempenho. Para desativar o EEE agora, os adaptadores de rede precisam ser reiniciados e as conexões com a internet serão interrompidas.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Desativar o EEE e reiniciar os adaptadores de rede agora?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Escolha uma região ou servidor</translation>
    </message>
    <message>
        <source>Routes could not be applied.</source>
        <translation>Não foi possível aplicar as rotas.</translation>
    </message>
    <message>
        <source>Choose another region or server and try again.</source>
        <translation>Escolha outra região ou servidor e tente novamente.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Configurações redefinidas com sucesso.</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>Overlay ativado!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Abra o jogo e veja os dados.</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Ativar overlay no jogo</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Para ativar este recurso, precisamos alterar algumas configurações para você.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Isso pode incluir:&lt;br&gt; • Ativar &quot;Monitoramento de dados de hardware&quot; em &lt;i&gt;Configurações gerais&lt;/i&gt;; e/ou&lt;br&gt; • Desativar a opção &quot;Desativar contadores de desempenho do Windows&quot; em &lt;i&gt;Ajustes do sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Caso contrário, o overlay não funcionará.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Reinicie o PC para aplicar as alterações</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Redefinir configurações do app</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Isso redefinirá as configurações de rota deste aplicativo, removendo as rotas aplicadas e as configurações avançadas.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Deseja continuar? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Rotas otimizadas com sucesso.</translation>
    </message>
    <message>
        <source>Routes could not be optimized.</source>
        <translation>Não foi possível otimizar as rotas.</translation>
    </message>
    <message>
        <source>Please try again in a few moments.</source>
        <translation>Tente novamente em alguns instantes.</translation>
    </message>
</context>
<context>
    <name>GamePageBody</name>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Parece que o servidor selecionado está dando um tempo.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Escolha outro para continuar jogando sem problemas. &lt;a href=&quot;#&quot;&gt; Trocar servidor &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Nenhuma rota de jogo ainda</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecione uma rota para melhorar o jogo. O diagrama aparecerá aqui.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Precisa de ajuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation>1 dia+</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Rota IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Rota IPv4</translation>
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
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Escolher outro servidor</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirecionar login</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Reotimizar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Confira estas opções depois, se quiser. Clique em próximo para continuar.</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Reotimizar todas as rotas</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Deseja mesmo otimizar todas as rotas de novo? Isso pode levar alguns segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Sim, reotimizar</translation>
    </message>
</context>
<context>
    <name>GamePageStatusLine</name>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Rotas desativadas com sucesso.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Escolha o continente ou região mais próximo do servidor do jogo para melhor desempenho.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar dados de conexão e desempenho do hardware</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Ative o overlay do jogo para ver o ping e o desempenho do hardware em tempo real na tela enquanto joga. Acompanhe a velocidade da conexão e o uso do sistema sem sair do jogo.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desativa a otimização. Pode causar desconexão.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor indisponível</translation>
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
        <translation>Solicitar jogo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Não achou o que queria? &lt;a href=&quot;#&quot;&gt; Solicitar jogo &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Desativar %1</translation>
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
        <translation>Buscar um jogo</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Não encontramos &quot;%1&quot;. O jogo pode não estar disponível para medição de ping no momento.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medição de ping indisponível</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Pode ser um problema no servidor ou um erro temporário. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos os programas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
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
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>Após reiniciar, o driver NDIS será ativado.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Configurações redefinidas!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Todas as configurações voltaram ao padrão.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>Não foi possível instalar o driver NDIS. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Redefinição em andamento...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your reset Windows network settings is completed.</source>
        <translation>Avisaremos quando a redefinição das configurações de rede do Windows for concluída.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>Instalação concluída!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Você precisa reiniciar o PC para usar o driver NDIS.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Redefinir configurações de rede do Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Sua conexão com a internet será reiniciada temporariamente para aplicar as alterações. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Restaurar todas as configurações padrão</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Tem certeza de que deseja restaurar todas as configurações padrão?</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Reinicie o PC para aplicar as alterações</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>Após reiniciar, a redefinição das configurações de rede do Windows será totalmente aplicada.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>Não foi possível redefinir as configurações de rede do Windows. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Comportamento do aplicativo</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Morvane starts automatically when you boot up
your PC.</source>
        <translation>O Morvane inicia automaticamente quando você liga
o PC.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimizar para a bandeja ao fechar</translation>
    </message>
    <message>
        <source>Closing the window keeps Morvane running
in the background.</source>
        <translation>Fechar a janela mantém o Morvane em execução
em segundo plano.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Receber alerta quando uma conexão iniciar</translation>
    </message>
    <message>
        <source>Get notified when an Morvane connection starts.</source>
        <translation>Seja notificado quando uma conexão Morvane iniciar.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Receber alertas de servidor indisponível</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Seja notificado se o seu servidor cair.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Monitoramento de dados de hardware</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Mostra o desempenho do PC na página inicial
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>O NDIS não está instalado</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>O NDIS é um driver legado e não suporta alguns recursos.
Recomendamos o WFP, nosso driver moderno.
Instale o NDIS apenas se tiver problemas com o WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>Deseja continuar com a instalação do NDIS?</translation>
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
        <translation>Não foi possível alterar a inicialização</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - driver WFP indisponível</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicie o sistema para usar o driver NDIS</translation>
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
        <translation>Legado - driver NDIS indisponível</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Não foi possível alterar o método de redirecionamento de pacotes</translation>
    </message>
</context>
<context>
    <name>GeneralWindowChoices</name>
    <message>
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Tamanho da janela</translation>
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
        <translation>Tamanho da janela alterado</translation>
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
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Precisa de ajuda? Receba suporte pelos canais abaixo.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Participe da comunidade</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>Desconectado?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Escaneie com outro dispositivo para obter ajuda.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Morvane.</source>
        <translation>Encontre respostas para perguntas comuns e aprenda a aproveitar ao máximo o Morvane.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Receba a ajuda de que precisa da nossa equipe de suporte dedicada.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Entre no nosso servidor do Discord para suporte em tempo real e ajuda da nossa comunidade gamer.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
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
        <translation>Informações de hardware</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Ir para Configurações gerais</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Apps adicionados recentemente</translation>
    </message>
</context>
<context>
    <name>HotkeyRow</name>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Aplicar atalho para reiniciar todas as conexões</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Morvane connections?</source>
        <translation>Tem certeza de que deseja criar um atalho para reiniciar rapidamente todas as conexões do Morvane?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Sim, aplicar</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>Atalho aplicado!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Morvane connections.</source>
        <translation>Foi criado um atalho para reiniciar todas as conexões do Morvane.</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Atalho para reiniciar todas as conexões</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Ao pressionar o atalho, a conexão
reinicia rapidamente.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecione uma tecla</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Você recebeu um </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Item raro!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>está com você no jogo!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Resgatar</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Abra e descubra</translation>
    </message>
</context>
<context>
    <name>InaccurateDataSection</name>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>Quer definir manualmente?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>Dados incorretos?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>O teste falhou. Você pode definir o download e o upload manualmente para continuar.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Você pode definir manualmente a largura de banda de download e upload da sua conexão.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Download (Mbps)</translation>
    </message>
    <message>
        <source>A whole number from 1 to 1,000,000</source>
        <translation>Um número inteiro de 1 a 1.000.000</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Upload (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Não insira valores acima da sua largura de banda real. Isso pode prejudicar a priorização.</translation>
    </message>
</context>
<context>
    <name>InitialStateCard</name>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>O Traffic Shaper não é compatível com o software “Dr.Web”.</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.&lt;br&gt; After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Para usar este recurso, desinstale o Dr.Web do seu computador.&lt;br&gt; Depois de removê-lo, reinicie o PC para usar o Traffic Shaper.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>O Traffic Shaper não é suportado no modo NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Mude para o modo WFP em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento de pacotes&lt;/a&gt; nas Configurações gerais para usar o Traffic Shaper.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Clique para ativar o Traffic Shaper</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Reduza o congestionamento e melhore a estabilidade.</translation>
    </message>
</context>
<context>
    <name>InterfaceCards</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 da interface:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 público:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 público:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>Multi Internet is currently inactive, </source>
        <translation>A Multi Internet está inativa no momento, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>você precisa ter pelo menos duas interfaces de rede selecionadas e com serviço ativo.</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Prioridade de rede definida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Suas conexões foram priorizadas conforme selecionado. A Multi Internet está ativa.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Falha ao definir a prioridade de rede!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Verifique sua configuração e tente novamente.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Definir ordem de prioridade das redes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Selecione uma prioridade para cada rede.</translation>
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
        <translation>Resultado do histórico</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Localização do usuário</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Dados da última sessão</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Avaliar conexão</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Nenhuma conexão ainda</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Veja aqui os dados da sua última sessão e avalie a qualidade.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Pronto para otimizar? &lt;a href=&quot;#&quot;&gt; Adicionar conexão &lt;/a&gt;</translation>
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
        <translation>Conectando sua conta %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Continue no navegador para fazer login.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Não abriu?</translation>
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
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Analisando rotas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>UMA PLATAFORMA DE</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>OTIMIZAÇÃO DE JOGOS</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>COM IA</translation>
    </message>
    <message>
        <source>Lower ping, every match</source>
        <translation>Menos ping em cada partida</translation>
    </message>
    <message>
        <source>Smart routes</source>
        <translation>Rotas inteligentes</translation>
    </message>
    <message>
        <source>Stable connection</source>
        <translation>Conexão estável</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi internet</translation>
    </message>
    <message>
        <source>games supported</source>
        <translation>jogos suportados</translation>
    </message>
    <message>
        <source>relay locations</source>
        <translation>locais de retransmissão</translation>
    </message>
    <message>
        <source>average ping spikes</source>
        <translation>picos médios de ping</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Loading apps</source>
        <translation>Carregando apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Carregando configuração</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Falha na verificação do reCAPTCHA.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Falha no login após o reCAPTCHA.</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Não foi possível obter as informações de hardware.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <source>Cannot protect the saved credentials: %1</source>
        <translation>Não foi possível proteger as credenciais salvas: %1</translation>
    </message>
    <message>
        <source>Cannot read the saved password: %1</source>
        <translation>Não foi possível ler a senha salva: %1</translation>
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
        <translation>Ou continue com</translation>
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
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Cadastre-se</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Enter email</source>
        <translation>Digite o e-mail</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>O e-mail não pode ficar vazio</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Digite um e-mail válido</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>A senha não pode ficar vazia</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Manter conectado</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Este e-mail já está vinculado ao Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Entre com sua conta do Discord para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Este e-mail já está vinculado ao Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Entre com sua conta do Google para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Este e-mail já está vinculado à Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Entre com seu e-mail e senha para continuar.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Houve um problema com este método de login.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Tente novamente usando seu e-mail e senha.</translation>
    </message>
    <message>
        <source>Login failed.</source>
        <translation>Falha no login.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>E-mail ou senha não conferem.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>E-mail não aprovado.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Faça login em %1 para ativar sua conta.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Confirmação de e-mail necessária.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Confirme seu e-mail.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Acesso não permitido.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Você não pode participar deste beta fechado.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>O servidor de autenticação mudou.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Digite o e-mail e a senha novamente.</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Verificação de segurança necessária.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Conclua a verificação de segurança para continuar.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Sua conta exige que um desafio seja resolvido,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>clique aqui</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Falha na verificação de segurança.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>O token do reCAPTCHA é inválido. Por favor,</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>tente novamente</translation>
    </message>
    <message>
        <source>Recaptcha token is expired. Please</source>
        <translation>O token do reCAPTCHA expirou. Por favor,</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Sua senha expirou.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Para proteger melhor sua conta, pedimos que você </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>a redefina agora</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Aviso.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Tente novamente mais tarde. Se o problema continuar, fale com nossa Central de suporte </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aqui</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Seu login com %1 precisa de confirmação!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Morvane portal</source>
        <translation>Ir para o portal Morvane</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Procurando atualizações... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Server removed</source>
        <translation>Servidor removido</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Logs registrados</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Data e hora | Eventos</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>There is a new message for you</source>
        <translation>Há uma nova mensagem para você</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>novas mensagens</translation>
    </message>
    <message>
        <source>message</source>
        <translation>nova mensagem</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar janela</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Bem-vindo ao Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Tenha o menor ping e zero perda de pacotes em menos de 60 segundos.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Escolha seu jogo e nós cuidamos do resto.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por conta própria</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>As configurações não foram salvas. Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Sim, quero sair</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>SUA </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>EXPERIÊNCIA</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> DE JOGO</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OTIMIZADA</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Nossa &lt;b&gt;tecnologia otimizada por IA&lt;/b&gt; garante uma conexão estável.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR</source>
        <translation>É HORA DE LEVAR SUA</translation>
    </message>
    <message>
        <source>CONNECTION TO THE</source>
        <translation>CONEXÃO AO</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>PRÓXIMO NÍVEL!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>São &lt;b&gt;mais de 2000 títulos&lt;/b&gt; para você &lt;br&gt;jogar online com &lt;b&gt;qualidade&lt;/b&gt; e&lt;br&gt;&lt;b&gt;velocidade&lt;/b&gt; de conexão.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>POR QUE VOCÊ NOS ESCOLHEU PARA MELHORAR&lt;br&gt; SUA &lt;b&gt;EXPERIÊNCIA&lt;/b&gt; DE JOGO?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS baixo, jogo travando</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Não consigo otimizar as rotas</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Sistema deixando o desempenho lento</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping alto, resposta lenta</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Difícil escolher o servidor de menor latência</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexão instável ou com oscilações</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Morvane</source>
        <translation>Bem-vindo ao Morvane</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.</source>
        <translation>Tenha o menor ping e zero perda de pacotes em menos de 60 segundos.</translation>
    </message>
    <message>
        <source>Pick your game and we handle the rest.</source>
        <translation>Escolha seu jogo e nós cuidamos do resto.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por conta própria</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>CONFIGURAÇÃO</translation>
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
        <translation>Vou ver depois</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied. Please try again.</source>
        <translation>Não foi possível aplicar as rotas. Tente novamente.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Aplicar rotas</translation>
    </message>
    <message>
        <source>The Morvane proxy is currently disabled</source>
        <translation>O proxy do Morvane está desativado</translation>
    </message>
    <message>
        <source>To optimize this connection, the Morvane proxy must be enabled.</source>
        <translation>Para otimizar esta conexão, o proxy do Morvane precisa estar ativado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Ativar e aplicar rotas</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Do it later</source>
        <translation>Fazer depois</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Trocar servidor</translation>
    </message>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Servidor indisponível no momento</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Selecione outro para manter sua conexão funcionando.</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Copie a mensagem de erro abaixo e fale com nossa equipe de suporte</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensagem de erro:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Nossos canais de suporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, fechar</translation>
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
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
    </message>
</context>
<context>
    <name>MorvaneApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Em execução: %1 (%2)</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicie o sistema para usar o driver NDIS</translation>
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
        <translation>Erro no proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Nenhum método de redirecionamento de pacotes disponível</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Iniciando o proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Parando o proxy</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Alterando o redirecionamento de pacotes</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>Morvane driver is not installed or failed to load. Please reboot your machine and reinstall Morvane, if the error persists, contact our support.</source>
        <translation>O driver do Morvane não está instalado ou não carregou. Reinicie o computador e reinstale o Morvane; se o erro continuar, fale com o suporte.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Morvane, and if the problem persists, contact our support.</source>
        <translation>Foi detectada uma versão inválida do driver. Reinstale o Morvane e, se o problema continuar, fale com o suporte.</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>O proxy está inativo</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Morvane driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que um firewall está bloqueando o driver do Morvane. O método de redirecionamento de pacotes será alterado para tentar resolver o problema.</translation>
    </message>
    <message>
        <source>Firewall blocked Morvane.</source>
        <translation>O firewall bloqueou o Morvane.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Morvane to exceptions. If error persist contact our support.</source>
        <translation>Desative o firewall ou adicione o Morvane às exceções. Se o erro continuar, fale com o suporte.</translation>
    </message>
    <message>
        <source>Turn off Morvane optimization</source>
        <translation>Desativar a otimização do Morvane</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Todas as conexões ativas serão interrompidas. Você não poderá otimizar nenhum aplicativo até reativar a chave.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes, turn off?</source>
        <translation>Sim, desativar?</translation>
    </message>
    <message>
        <source>Closing Morvane</source>
        <translation>Fechando o Morvane</translation>
    </message>
    <message>
        <source>Your session has ended, sign in again</source>
        <translation>Sua sessão terminou, entre novamente</translation>
    </message>
    <message>
        <source>Password expired</source>
        <translation>Senha expirada</translation>
    </message>
    <message>
        <source>Apps registry error</source>
        <translation>Erro no registro de apps</translation>
    </message>
    <message>
        <source>%1 is not optimized</source>
        <translation>%1 não está otimizado</translation>
    </message>
    <message>
        <source>No route to its servers is available. Morvane is measuring the routes again.</source>
        <translation>Nenhuma rota para os servidores dele está disponível. O Morvane está medindo as rotas novamente.</translation>
    </message>
    <message>
        <source>A setting could not be saved</source>
        <translation>Não foi possível salvar uma configuração</translation>
    </message>
    <message>
        <source>The disk may be full. Morvane keeps trying and saves it once there is room.</source>
        <translation>O disco pode estar cheio. O Morvane continua tentando e a salva assim que houver espaço.</translation>
    </message>
</context>
<context>
    <name>MorvaneToolTip</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Nenhuma rota para o servidor de teste</translation>
    </message>
</context>
<context>
    <name>MtrStatisticsCard</name>
    <message>
        <source>Timeout</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Estatísticas de MTR</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Mostra as etapas pelas quais sua conexão passa até chegar ao servidor. Ajuda a verificar lentidão ou perda de dados no caminho.</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Roteamento</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>A latência (também chamada de ping) é o tempo que os dados levam para ir do seu dispositivo ao servidor e voltar. Menor latência significa respostas mais rápidas.</translation>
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
        <translation>Prioridade de rede definida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Suas conexões foram priorizadas conforme selecionado. A Multi Internet está ativa.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Redes atualizadas</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Todas as redes disponíveis para a Multi Internet foram listadas.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Prioridades de rede alteradas</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Sua internet será desconectada brevemente para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Se preferir não aplicar agora, as configurações terão efeito na próxima vez que reiniciar o PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Faço isso depois</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Sim, reiniciar conexões</translation>
    </message>
</context>
<context>
    <name>MultiInternetBody</name>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Este recurso está bloqueado no seu sistema</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>O Morvane não conseguiu acessar os recursos do sistema necessários para executá-lo.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Quer saber o que pode estar causando isso? &lt;a href=&apos;#&apos;&gt;Ver possíveis soluções&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Por que este recurso está indisponível?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Algo no seu sistema está impedindo o Morvane de executá-lo.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possíveis causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Falta de privilégio de administrador na instalação</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Instalação do driver com defeito, precisa reinstalar</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Atualização recente do Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Driver não suportado</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>O que você pode tentar:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator and try again</source>
        <translation>Executar o Morvane como administrador e tentar novamente</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Reiniciar o PC e tentar novamente</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Morvane installation</source>
        <translation>Desinstalar e fazer uma instalação limpa do Morvane</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Se o erro continuar,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>fale com nosso suporte</translation>
    </message>
</context>
<context>
    <name>MultiInternetHeader</name>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Use mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Atualizar redes</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Veja se há novas redes disponíveis.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Meus dados</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Meu link de afiliado</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Morvane ON</source>
        <translation>Morvane LIGADO</translation>
    </message>
    <message>
        <source>Morvane OFF</source>
        <translation>Morvane DESLIGADO</translation>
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
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Não encontrou o que procurava?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Solicitar aplicativo</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 da interface:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 público:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 público:</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceSelector</name>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet inativa</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet ativada</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requer atenção. Só uma interface tem serviço ativo; a Multi Internet está inativa. Você precisa de 2 ou mais interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Rotas:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Não foi possível descobrir a rede usando %1 porque seu provedor limita o número de solicitações.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Mudar o método para %1 e tentar novamente?</translation>
    </message>
</context>
<context>
    <name>NetworkResetRow</name>
    <message>
        <source>Windows network settings</source>
        <translation>Configurações de rede do Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Redefine as configurações de rede do sistema
para o padrão.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Redefinir configurações de rede</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Fique por dentro</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Ver todas as publicações</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Confira!</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>No internet connection detected.</source>
        <translation>Nenhuma conexão com a internet detectada.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Verifique sua conexão ou fale com seu provedor de internet. Se a internet estiver funcionando, entre em contato com nossa equipe de suporte.</translation>
    </message>
    <message>
        <source>Multi Internet needs attention — inactive status.</source>
        <translation>A Multi Internet precisa de atenção — status inativo.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. &lt;br&gt;&lt;br&gt;Open Multi Internet to check.</source>
        <translation>A interface %1 desconectou; resta apenas %2 interface ativa. &lt;br&gt;&lt;br&gt;Abra a Multi Internet para verificar.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. </source>
        <translation>A interface %1 desconectou; resta apenas %2 interface ativa. </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mi&quot;&gt;Open Multi Internet&lt;/a&gt; to check.</source>
        <translation>&lt;a href=&quot;mi&quot;&gt;Abra a Multi Internet&lt;/a&gt; para verificar.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>Jogo solicitado!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Vamos analisar sua solicitação em breve.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Limite de solicitações atingido</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Você atingiu o limite. Tente novamente em 24 horas.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Não foi possível enviar a solicitação. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Reinicie o computador para aplicar as alterações.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Some system tweaks require a restart to take effect.</source>
        <translation>Alguns ajustes do sistema exigem reinício para ter efeito.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Não foi possível descobrir a rede com nenhum dos métodos disponíveis</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Morvane may work improperly. Please contact the support.</source>
        <translation>O Morvane pode não funcionar corretamente. Fale com o suporte.</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Há uma nova mensagem para você</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>novas mensagens</translation>
    </message>
    <message>
        <source>message</source>
        <translation>nova mensagem</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>Ops! Você está offline</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Vamos reconectar automaticamente assim que sua internet voltar.</translation>
    </message>
</context>
<context>
    <name>OptimizationCard</name>
    <message>
        <source>Optimization options</source>
        <translation>Opções de otimização</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Otimização em tempo real</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Monitora sua rede em tempo real e troca de rota
automaticamente quando encontra um caminho melhor.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Otimização inteligente</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Ignora rotas com baixo potencial de desempenho e foca
apenas nas que realmente melhoram sua conexão.
Isso torna a otimização mais rápida e eficiente.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Usar rotas duplas</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Sua conexão ganha uma ponte extra no caminho,
permitindo chegar ao destino mais rápido e reduzir
o ping, mas esse salto adicional pode aumentar a chance
de perda de pacotes.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>Rotas duplas ativadas!</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>Rotas duplas desativadas!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Configuração ativada com sucesso.</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Configuração desativada com sucesso.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Nível de precisão da otimização</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>A otimização de maior precisão verifica mais caminhos
para fixar a melhor rota, mas pode demorar um pouco mais.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Nível de precisão da otimização definido como %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Configuração alterada com sucesso.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Protocolo de análise de rota</translation>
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
        <translation>Versão de IP para análise de rota</translation>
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
        <translation>Pronto para otimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Adicione um jogo ou app e garanta a melhor rota de conexão.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Turbo do PC</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Ajustes do sistema</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpador de RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Otimizador de DNS</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Melhorias de desempenho do sistema</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Alto desempenho</translation>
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
        <translation>Ping atual</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
</context>
<context>
    <name>PingChartCaption</name>
    <message>
        <source>Latency (ms)</source>
        <translation>Latência (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Ping atual</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi internet inativa</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi internet ativada</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requer atenção. Só uma interface tem serviço ativo; a Multi Internet está inativa. Você precisa de 2 ou mais interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Falha no teste de ping da região</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Buscando o ping das regiões do jogo selecionadas</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Teste de ping da região concluído</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Pode ser um problema de rede ou um erro temporário.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Isso levará só alguns segundos...</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Veja os resultados de ping das regiões.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Repetir teste de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoringTab</name>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Verifique o ping do jogo</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Veja o ping de vários servidores do jogo com base na região selecionada.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Escolha um jogo para o ping</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Nenhum ping verificado ainda</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Morvane. Data will appear here.</source>
        <translation>Verifique a latência do jogo sem o Morvane. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Quer testar o desempenho? &lt;a href=&quot;#&quot;&gt;Escolha um jogo para o ping&lt;/a&gt;</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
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
        <translation>Melhores servidores</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Piores servidores</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Região do servidor (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Região do servidor (Z-A)</translation>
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
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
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
        <translation>Servidor sem resposta</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Comunicação com o servidor indisponível nesta região</translation>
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
        <translation>Secundário</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Rate your connection</source>
        <translation>Avalie sua conexão</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Ajude-nos a entender sua escolha! Conte seus motivos. Sua opinião é importante!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Remover comentário</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Adicionar comentário</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>A Multi Internet não é suportada no modo NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identificando conexões</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Clique para ativar a Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Isso levará só alguns segundos... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Use conexões simultâneas. Ideal para quem tem mais de um provedor.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use  Multi Internet.</source>
        <translation>Mude para o modo WFP em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento de pacotes&lt;/a&gt; nas Configurações gerais para usar a  Multi Internet.</translation>
    </message>
</context>
<context>
    <name>PreferencesCard</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <translation>Tamanho da janela alterado</translation>
    </message>
</context>
<context>
    <name>ProcessCard</name>
    <message>
        <source>Running processes</source>
        <translation>Processos em execução</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Minhas prioridades</translation>
    </message>
    <message>
        <source>My priorities (%1 blocked %2)</source>
        <translation>Minhas prioridades (%1 %2 bloqueados)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Nenhum app com prioridade alterada ainda</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Quando você altera a prioridade de um app, ela permanece até o app ser removido ou voltar ao padrão.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Não encontramos nenhum processo correspondente à sua busca.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Ajuste sua busca ou verifique se o processo está em execução.</translation>
    </message>
    <message>
        <source>Apps optimized by Morvane will appear here</source>
        <translation>Os apps otimizados pelo Morvane aparecerão aqui</translation>
    </message>
</context>
<context>
    <name>ProcessList</name>
    <message>
        <source>Other apps</source>
        <translation>Outros apps</translation>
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
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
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
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Tem certeza de que deseja sair? </translation>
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
        <translation>O UDP é um protocolo usado para enviar dados rapidamente, sem verificar se cada parte chega corretamente. É ótimo para atividades que precisam de velocidade e toleram pequenas perdas, como jogos online e transmissões ao vivo.</translation>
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
        <translation>O TCP garante que todos os dados cheguem com segurança e na ordem certa. É mais confiável, mas um pouco mais lento que o UDP, ideal para navegar na web ou baixar arquivos.</translation>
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
        <translation>O ICMP é um protocolo usado para verificar o estado da rede, como quando você faz um &apos;ping&apos; para testar a conexão. Ele não transmite dados como o UDP e o TCP, mas ajuda a diagnosticar problemas de rede.</translation>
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
        <translation>Latência média</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Número de pacotes enviados e recebidos.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Redefina sua senha</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>A senha que você recebeu é temporária. Pedimos que você a redefina agora.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Sua senha deve ter:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Pelo menos um número</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Pelo menos um símbolo</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Pelo menos uma letra minúscula</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Pelo menos uma letra maiúscula</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ops, algo deu errado!&lt;/b&gt; Tente novamente e, se o problema continuar, fale com o suporte.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirmar e entrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Verificar arquivo de regras do proxy</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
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
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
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
        <translation>Por que este recurso está indisponível?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Morvane from running it.</source>
        <translation>Algo no seu sistema está impedindo o Morvane de executá-lo.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possíveis causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Faltam privilégios de administrador</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Atualização recente do Windows</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Antivírus, firewall ou outro software de segurança bloqueando o acesso</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>O que você pode tentar:</translation>
    </message>
    <message>
        <source>Run Morvane as administrator</source>
        <translation>Execute o Morvane como administrador</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Reinicie o PC</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Verifique as configurações do antivírus e do firewall</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Lista de permissões atualizada!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 foi removido.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Este recurso está bloqueado no seu sistema</translation>
    </message>
    <message>
        <source>Morvane couldn&apos;t access the system resources needed to run it.</source>
        <translation>O Morvane não conseguiu acessar os recursos do sistema necessários para executá-lo.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Quer saber o que pode estar causando isso? &lt;a href=&apos;#&apos;&gt;Ver possíveis soluções&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Lista de permissões</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Não limpar estes apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Nenhuma exceção adicionada</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Mantenha seus apps essenciais intactos</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Prefere não limpar um app específico? &lt;a href=&apos;#&apos;&gt;Adicionar app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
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
        <translation>Memória limpa com sucesso</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>%1 GB de RAM liberados.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Não foi possível limpar a memória</translation>
    </message>
    <message>
        <source>Try again, or restart your PC.</source>
        <translation>Tente novamente ou reinicie o PC.</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpador de RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Melhore o desempenho do sistema limpando a memória desnecessária.&lt;br&gt;Útil após muito tempo de uso ou com vários apps abertos.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Precisa de limpeza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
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
        <translation>Livre</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB no total</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Monitoramento de servidores</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Acompanhe a variação do ping da sua conexão em tempo real.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Endereço IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Ver logs</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Todas as métricas</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Monitoramento desativado</translation>
    </message>
    <message>
        <source>Measure your connection without Morvane. Data will appear.</source>
        <translation>Meça sua conexão sem o Morvane. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Acompanhar o ping dos servidores? &lt;a href=&quot;#&quot;&gt; Ativar&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>Não foi possível iniciar o servidor local</translation>
    </message>
</context>
<context>
    <name>RecaptchaModal</name>
    <message>
        <source>Waiting for reCAPTCHA...</source>
        <translation>Aguardando o reCAPTCHA...</translation>
    </message>
    <message>
        <source>Please complete the reCAPTCHA in your browser.</source>
        <translation>Conclua o reCAPTCHA no seu navegador.</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Não abriu?</translation>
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
        <translation>Método de redirecionamento</translation>
    </message>
    <message>
        <source>Defines how Morvane redirects and optimizes your
network data.

Automatic: Morvane chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi Internet
and Traffic Priority features.</source>
        <translation>Define como o Morvane redireciona e otimiza seus
dados de rede.

Automático: o Morvane escolhe o método mais adequado.

WFP: método atual, compatível com todos os recursos.

NDIS: método legado para sistemas que não
suportam WFP. Porém, não suporta os recursos Multi Internet
e Prioridade de tráfego.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (legado)</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Ásia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Quando usar?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Seleção automática de servidor</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>O Morvane seleciona dinamicamente as rotas mais eficientes para sua conexão, otimizando-a com base na região do jogo, global ou por continente.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para menor latência e mais estabilidade sem precisar saber onde fica o servidor do jogo.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Seleção manual de servidor</translation>
    </message>
    <message>
        <source>You select the Morvane server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Você seleciona o servidor Morvane mais próximo do servidor do jogo para otimizar sua conexão e possivelmente reduzir a latência.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para menor latência e mais estabilidade, ou para forçar uma região específica escolhendo um servidor próximo.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Seleção de servidor da comunidade</translation>
    </message>
    <message>
        <source>Morvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>O Morvane seleciona dinamicamente as rotas mais eficientes para sua conexão, otimizando-a com base na região do servidor da comunidade.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para menor latência e mais estabilidade ao conectar a um servidor da comunidade.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Selecione uma rota para %1</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Escolha a região onde vai jogar e encontraremos nosso servidor mais próximo.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecione um dos nossos servidores próximo ao servidor em que vai jogar.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecione um dos servidores da comunidade listados ao qual deseja se conectar.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
    </message>
</context>
<context>
    <name>RegionSelectionFaq</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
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
        <translation>Comunidade</translation>
    </message>
</context>
<context>
    <name>RegionSelectionLists</name>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Morvane server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Atenção.&lt;/b&gt; Para garantir estabilidade e reduzir a latência na seleção manual, escolha o servidor Morvane mais próximo do servidor do jogo; caso contrário, o serviço pode perder eficiência.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Solicitar novo jogo/app</translation>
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
        <translation>Insira as informações</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Nome oficial *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Digite um nome oficial válido</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Nome do servidor privado *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Digite um nome de servidor válido</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Site do servidor privado *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Site oficial *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Digite a URL completa, incluindo http:// ou https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Bloqueio regional</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Não consegue acessar o jogo por causa da sua localização? Isso é um bloqueio regional.&lt;br&gt;Marque se o acesso é restrito por região.&lt;br&gt;Você pode adicionar mais informações abaixo (ex.: só no Japão)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Informações adicionais (opcional)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Ajude-nos a identificar o jogo/app</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Não tenho instalado no meu dispositivo</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Escolha um processo em execução (.exe)</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Mantenha o jogo/app aberto para que ele apareça na lista.</translation>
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
        <translation>Processando solicitação</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Escolha um processo em execução para continuar.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Preencha todos os campos obrigatórios para continuar</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Network analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico da conexão</translation>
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
        <translation>Interface de rede</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Estabelecida</translation>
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
        <translation>&lt;a href=&quot;#&quot;&gt;Saiba mais&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Compartilhe nas redes sociais.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>MOSTRE PARA TODOS!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Ótimos resultados?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Exiba!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Problemas de conexão?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Conte para seus amigos!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Jogo instável?</translation>
    </message>
    <message>
        <source>Optimize with Morvane!</source>
        <translation>Otimize com o Morvane!</translation>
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
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Roteamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Resultados anteriores do scanner</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Verificando a resolução de DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Verificando o tempo de resposta do servidor DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Medindo a velocidade média de resolução de DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Avaliando a localização do servidor...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Verificando a latência dos protocolos</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Medindo o jitter para avaliar a transmissão de dados...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Verificando a latência média de cada protocolo...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Acompanhando as taxas de transmissão de pacotes...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Medindo a perda de pacotes da conexão...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Medindo o desempenho da conexão</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Medindo o bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Verificando a latência sem carga, no download e no upload...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analisando o desempenho para navegação, chamadas e jogos...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Medindo a velocidade de download...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verificando a velocidade de upload...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analisando o roteamento de dados</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Medindo a latência de cada rota...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Acompanhando a perda de pacotes em cada salto...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Monitorando os dados enviados e recebidos...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Avaliando os tempos de resposta...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rotas com latência alta...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Scanner concluído</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Confira seus resultados agora</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Buscando a configuração...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Buscando a lista de servidores...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Selecionando o melhor servidor pelo ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando o teste de bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Iniciando o teste de download...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Testando a velocidade de download...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Iniciando o teste de upload...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Testando a velocidade de upload...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Falha no scanner!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>O que você quer analisar?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Selecione quais aspectos da sua conexão analisar. Desmarque o que não precisar ou mantenha tudo selecionado para um diagnóstico completo da rede.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Verificar a resolução de DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Verifique se seu servidor DNS atual funciona. Ele garante acesso rápido e seguro aos servidores de jogos.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Resolução de DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Quando você inicia um jogo, seu dispositivo converte na hora nomes de domínio em endereços IP, conectando você aos servidores do jogo sem complicação.

Uma resolução de DNS rápida mantém você no jogo sem atrasos.

É essencial para uma experiência fluida, onde cada segundo conta.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Medir o desempenho da conexão</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Verifique a velocidade da conexão e avalie os principais fatores que influenciam a qualidade dela para um jogo rápido, sem lag e fluido.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidade da conexão</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>A velocidade da conexão mede a rapidez com que os dados viajam do seu dispositivo até os servidores do jogo.

Mais velocidade significa jogo mais fluido, com suas ações registradas em tempo real.

A vazão verifica como sua conexão lida com grandes volumes de dados em partidas intensas, mantendo você à frente.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Verificar a latência dos protocolos</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Avalie a estabilidade e o desempenho da conexão nos protocolos UDP, TCP e ICMP medindo latência, jitter e perda de pacotes.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Qualidade da conexão</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>A qualidade da conexão não é só velocidade: é também confiabilidade e consistência.

Ping baixo significa respostas mais rápidas.

A verificação de perda de pacotes garante que seus dados cheguem ao servidor, evitando desconexões.

As medições de jitter e bufferbloat garantem que sua conexão continue estável, mantendo o jogo suave e constante.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Analisar o roteamento de dados</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Examine o caminho dos seus dados em busca de gargalos. Monitore também a conexão entre os pontos da rede.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Roteamento de dados</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>O roteamento de dados mapeia o caminho que seus dados percorrem até os servidores do jogo e de volta, mantendo sua conexão fluida e sem lag.

Ferramentas como o MTR acompanham esse caminho, encontrando gargalos que possam deixar você mais lento.

Ao otimizar essas rotas, reduzimos atrasos e garantimos um jogo fluido e responsivo.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export completed!</source>
        <translation>Exportação concluída!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado do scanner salvo como PNG.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Não foi possível salvar a imagem em %1.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Arquivos PNG (*.png)</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Nenhuma execução do scanner ainda</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Morvane. Data will appear.</source>
        <translation>Execute o scanner para analisar sua conexão sem o Morvane. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Pronto para começar? &lt;a href=&quot;#&quot;&gt;Executar scanner&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerTabHeader</name>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico da conexão</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escaneie sua rede para identificar possíveis problemas e analisar o desempenho.</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Executar scanner</translation>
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
        <translation>Jogo</translation>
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
        <translation>%1º</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Autenticando seu acesso</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Aguarde ou &lt;a href=&quot;%1&quot;&gt; continue sem login automático &lt;/a&gt;</translation>
    </message>
    <message>
        <source>The language could not be changed</source>
        <translation>Não foi possível alterar o idioma</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
</context>
<context>
    <name>ServerCardActions</name>
    <message>
        <source>Official website</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Otimizar servidor</translation>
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
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Não foi possível adicionar este servidor. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mais baixo</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Mais alto</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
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
        <translation>Contagem</translation>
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
        <translation>REGIÕES PERSONALIZADAS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIÕES</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Buscar um servidor</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Buscar uma região personalizada</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Buscar uma região</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Não era o que esperava? &lt;a href=&quot;#&quot;&gt; Central de ajuda &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ServersDropdownLists</name>
    <message>
        <source>Update ping</source>
        <translation>Atualizar ping</translation>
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
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Jitter médio</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Legado - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecione uma tecla</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Você precisará reiniciar o computador</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Funcionalidade indisponível</translation>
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
        <translation>Prioridade (padrão)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Aplicativo (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Aplicativo (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Download (maior - menor)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Download (menor - maior)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Upload (maior - menor)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Upload (menor - maior)</translation>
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
        <translation>Jogos</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Turbo do PC</translation>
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
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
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
        <translation>Servidores da comunidade</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Newest</source>
        <translation>Mais novos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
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
        <translation>Navegação na web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Chamadas de áudio</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videoconferência</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Jogos de baixa latência</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latência: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 25 Mb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latência (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latência &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latência &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latência &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latência &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latência &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latência &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Mostra o desempenho da sua conexão em várias atividades, mesmo com uso intenso da rede.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Em condições ideais</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Em condições de carga</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Mostra quanto tempo os dados levam entre seu dispositivo e o servidor. Quanto menor a latência, mais rápido sua conexão responde.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Sem carga</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Com carga (download)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Com carga (upload)</translation>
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
        <translation>Mostra como sua conexão lida com tráfego intenso. Aumentos menores de latência indicam mais estabilidade.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>A velocidade com que você recebe dados da internet, como ao baixar arquivos ou assistir a vídeos. Quanto maior, mais rápido você acessa conteúdo online.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>A velocidade com que você envia dados para a internet, como ao enviar arquivos ou transmitir ao vivo. Quanto maior, mais rápidos são os envios.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Dados usados:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping médio:</translation>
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
        <translation>Não foi possível obter a configuração do teste de velocidade</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Configuração do teste de velocidade inválida</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Nenhum servidor de teste foi obtido</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Os servidores de teste não responderam</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Não foi possível resolver o endereço do servidor de teste</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Nenhum dado transferido no teste de download</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>O pré-teste de download falhou</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Nenhum dado transferido no teste de upload</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>O pré-teste de upload falhou</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>Cannot receive the sign-in answer: port %1 is in use</source>
        <translation>Não é possível receber a resposta do login: a porta %1 está em uso</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Morvane app</source>
        <translation>Autenticação concluída. Você pode fechar esta página e voltar ao app Morvane</translation>
    </message>
    <message>
        <source>No web browser could be opened for the sign-in</source>
        <translation>Nenhum navegador pôde ser aberto para o login</translation>
    </message>
    <message>
        <source>Sign-in cancelled: access was not granted. You may close this page and go back to the Morvane app</source>
        <translation>Login cancelado: o acesso não foi concedido. Você pode fechar esta página e voltar ao app Morvane</translation>
    </message>
    <message>
        <source>Sign-in failed (%1). You may close this page and go back to the Morvane app</source>
        <translation>Falha no login (%1). Você pode fechar esta página e voltar ao app Morvane</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Morvane.&lt;/font&gt;</source>
        <translation>Veja como &lt;font color=&apos;%1&apos;&gt; sua conexão &lt;/font&gt; se sai &lt;font color=&apos;%1&apos;&gt;sem o Morvane.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Avance para &lt;font color=&apos;%1&apos;&gt;descobrir &lt;/font&gt; os problemas que &lt;font color=&apos;%1&apos;&gt;podemos ajudar você &lt;/font&gt; a identificar com nossas &lt;font color=&apos;%1&apos;&gt;três ferramentas poderosas &lt;/font&gt; de &lt;font color=&apos;%1&apos;&gt;graça.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Não sabe o que está &lt;font color=&apos;%1&apos;&gt;deixando lenta&lt;/font&gt; sua &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Perdido em &lt;font color=&apos;%1&apos;&gt;detalhes técnicos &lt;/font&gt;tentando &lt;font color=&apos;%1&apos;&gt;entender sua conexão&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Seu plano de &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;acompanha o seu ritmo de jogo &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Não sabe &lt;font color=&apos;%1&apos;&gt;o que afeta &lt;/font&gt; sua conexão &lt;font color=&apos;%1&apos;&gt; em diferentes atividades&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Cansado de &lt;font color=&apos;%1&apos;&gt;entrar em servidores &lt;/font&gt; só &lt;font color=&apos;%1&apos;&gt;para descobrir depois que o ping está alto &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Testando &lt;font color=&apos;%1&apos;&gt;vários servidores &lt;/font&gt; só para achar o &lt;font color=&apos;%1&apos;&gt;melhor ping &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>StorageOpening</name>
    <message>
        <source>The settings file is damaged. Keep it as &quot;%1&quot; in the same folder and start with default settings?</source>
        <translation>O arquivo de configurações está danificado. Guardá-lo como &quot;%1&quot; na mesma pasta e iniciar com as configurações padrão?</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Você precisará reiniciar o computador</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Recurso indisponível</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Não recomendado se...</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Reduce input lag</source>
        <translation>Reduzir o input lag</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Reduz as etapas que atrasam a imagem na tela, melhorando a sensação geral de fluidez e controle.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Se notar algum impacto negativo, recomendamos desativar. Este recurso está em Beta e pode se comportar de forma diferente conforme sua configuração.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Reduzir o tempo de resposta do teclado</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Diminui o intervalo de repetição de teclas pelas configurações do sistema operacional.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Se notar algum impacto negativo, como o jogo agir como se você apertasse a mesma tecla duas vezes, recomendamos desativar.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Desativar contadores de desempenho do Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desative o monitoramento do Windows para liberar recursos da CPU e melhorar o desempenho nos jogos.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Se você gosta de ver estatísticas detalhadas do sistema enquanto joga ou ajusta o desempenho do PC com frequência, talvez prefira manter o monitoramento ativo.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Desempenho máximo para jogos</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioriza o processamento do jogo, minimizando o impacto de outros programas.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Se você já tem uma máquina monstruosa que roda tudo no ultra, talvez nem note diferença. Mas quem disse que você quer economizar energia, né?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Prioridade mínima para processos em segundo plano</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Reduz a prioridade dos serviços em segundo plano e libera mais recursos para o jogo.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Se você usa programas pesados junto com o jogo (como gravação ou streaming), a prioridade mínima pode afetar o desempenho dessas outras tarefas.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Desativar a economia de energia da rede</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desativa os recursos de economia de energia da rede para melhorar a estabilidade da conexão.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Se você só navega na web ou assiste a transmissões, economizar um pouco de energia pode ser uma boa ideia. Mas se sua missão é vencer, o modo de economia pode atrapalhar.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desativar gravações em segundo plano da Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desativa gravações e capturas automáticas para liberar recursos e melhorar o FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Se você gosta de capturar automaticamente suas melhores jogadas e não quer perder nenhum clipe épico, talvez prefira manter este recurso ativo.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Manter todos os núcleos ativos</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantém todos os núcleos da CPU ativos para garantir o máximo desempenho.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Se seu objetivo é economizar energia e você joga algo menos exigente, talvez não precise de todos os núcleos ativos o tempo todo.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desativar o registro de último acesso do NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desativa o registro de arquivos recentes para melhorar o desempenho do disco.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Se você usa o PC para trabalhar com muitos arquivos e precisa do histórico de acesso para organização ou backup, é melhor manter isso ativo.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Desativar o SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desative o SuperFetch para liberar mais RAM para o jogo.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Se você alterna rapidamente entre vários programas e jogos, desativar este recurso pode fazê-los carregar mais devagar quando não estão em uso.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Desativar a indexação de arquivos do Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desative a indexação de arquivos do Windows, liberando o disco para outras atividades.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Se você usa muito a busca rápida para encontrar arquivos no PC e depende dela para trabalhar, talvez prefira manter a indexação ativa.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modo de desempenho máximo</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Ative o plano de energia Desempenho Máximo.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Se você usa um notebook fora da tomada ou precisa reduzir o consumo de energia, este recurso pode aumentar bastante o consumo, afetando a bateria.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Desativar &quot;Desativar a economia de energia da rede&quot;?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Ativar &quot;Desativar a economia de energia da rede&quot;?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Sim, desativar</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Sim, ativar</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Alterar esta configuração reiniciará todas as conexões de rede.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Isso pode causar instabilidade ou até desconectar você de partidas ativas. Deseja continuar?</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Conflito com o overlay</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Continuar mesmo assim</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>O &quot;overlay no jogo&quot; está ativo. Ativar este recurso vai desativá-lo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Atenção — antes de ativar o Alto desempenho</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Este modo aplica vários ajustes do sistema. Ele reiniciará sua rede, desativará o overlay no jogo e exigirá reiniciar o PC para concluir todas as alterações.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Sim, ativar Alto desempenho</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Pacotes enviados</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Pacotes recebidos</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Manter conectado.</translation>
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
        <translation>Prioridade alterada!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Suas preferências foram salvas.</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Prioridade não alterada</translation>
    </message>
    <message>
        <source>Your preferences could not be saved.</source>
        <translation>Não foi possível salvar suas preferências.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>Modo inteligente ativado!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>O tráfego agora se ajustará dinamicamente às condições da sua largura de banda.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>Modo inteligente desativado!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>O tráfego não se ajustará mais dinamicamente às condições da sua largura de banda.</translation>
    </message>
    <message>
        <source>Limits not changed</source>
        <translation>Limites não alterados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>Prioridades redefinidas para o padrão!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Suas preferências foram removidas.</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Redefinir prioridades para o padrão</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Isso redefinirá as prioridades de todos os aplicativos para o padrão (prioridade secundária). Suas configurações em &apos;minhas prioridades&apos; serão removidas.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
</context>
<context>
    <name>TrafficShaperHeader</name>
    <message>
        <source>Limits speed for connections outside Morvane</source>
        <translation>Limita a velocidade das conexões fora do Morvane</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Limita o tráfego dinamicamente conforme o uso da sua largura de banda, ativando só quando o proxy está lento.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Redefinir prioridades</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Processo do Windows</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Não recomendamos usar só uma rota, a menos que sua largura de banda seja limitada. &lt;b&gt; Sua experiência de jogo pode ser prejudicada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WindowShortcuts</name>
    <message>
        <source>Language changed to </source>
        <translation>Idioma alterado para </translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
</TS>
