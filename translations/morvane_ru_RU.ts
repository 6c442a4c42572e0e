<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppRules</name>
    <message>
        <source>Verify proxy rules from WS</source>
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
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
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
    <name>FTUE</name>
    <message>
        <source>Pick a game in the library, then press Optimize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>Network error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>1 day+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Welcome back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a game to optimise its connection.</source>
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
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing you in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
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
        <source>WELCOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping and steadier connections for the games you play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Your connection to %1 has been paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change server</source>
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
    <name>PopOverCSAT</name>
    <message>
        <source>How was your session on %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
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
