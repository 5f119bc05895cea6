<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Info über Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Die Initialisierung der Netzwerk-Sockets ist fehlgeschlagen. Bitte überprüfen Sie die Netzwerkkonfiguration Ihres Computers.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Arbeitsgruppe</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Arbeitsgruppenname</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Die Verbindung zum Server wurde getrennt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Name oder Kennwort ist falsch. Bitte überprüfen Sie Ihre Eingabe und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Die Einrichtung wird gerade von einem anderen Administrator verwendet. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Fehler beim Schreiben der Konfigurationsdatei. Bitte wenden Sie sich an den technischen Support.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP-Adresse und Subnetzmaske dürfen nicht leer sein. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Ungültige Jahresangabe im Feld „Datum“. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Ungültige Monatsangabe im Feld „Datum“. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Ungültige Tagesangabe im Feld „Datum“. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Ungültige Stundenangabe im Feld „Uhrzeit“. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Ungültige Minutenangabe im Feld „Uhrzeit“. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Ungültige Sekundenangabe im Feld „Uhrzeit“. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>Die Serverkonfiguration wurde geändert. Damit die Änderungen wirksam werden, muss der Server neu gestartet werden. 
Server jetzt neu starten?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Der angegebene Servername ist ungültig. Bitte lesen Sie im Benutzerhandbuch nach und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Verbindungstyp</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Ein leerer Benutzername ist nicht zulässig!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN-Einstellungen</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN-Einstellungen</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Port 8097 wird von einem anderen Programm verwendet oder das Netzwerk ist nicht verfügbar. Daher können keine Server gefunden werden.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Das Netzwerk, in dem dieser Server gefunden wurde, ist nicht mehr verbunden. Klicken Sie auf „Aktualisieren“, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Die Einstellungen des Servers konnten nicht vollständig gelesen werden. Daher wurde nichts geändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Gefunden über %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>Die Webseite des Servers ist von diesem Computer aus erst erreichbar, wenn der Server eine Adresse im Netzwerk %1 hat.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Kein Server hat geantwortet. Möglicherweise blockiert eine Firewall auf diesem Computer die Antworten der Server an UDP-Port 8097. Um sie zuzulassen, führen Sie Folgendes aus:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Der Server hat die Änderung nicht bestätigt, seine Einstellungen enthalten sie aber jetzt.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Der Server hat die Änderung nicht übernommen.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 von %2 Servern</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Gefundene Server</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Dieser Computer hat auf %1 keine IPv4-Adresse, daher kann die Webseite des Servers von hier aus nicht geöffnet werden. Geben Sie %1 eine Adresse im Netzwerk des Servers, und klicken Sie dann auf Aktualisieren.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Info über Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel Version 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Die Kestrel-Entwickler</translation>
    </message>
    <message>
        <source>GPL-3.0-or-later</source>
        <translation>GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>Template102</name>
    <message>
        <source>Kestrel</source>
        <translation>Kestrel</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Administratoranmeldung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>Administrator&amp;name</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Administrator&amp;kennwort</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Grundkonfiguration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Datum (mm/tt/jjjj)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Uhrzeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>IP-Adresse automatisch &amp;beziehen (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>&amp;Feste IP-Adresse verwenden</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Detailinformationen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Grundkonfiguration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Datum (mm/tt/jjjj)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Uhrzeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <translation>WAN-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>IP-Adresse automatisch &amp;beziehen (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>&amp;Feste IP-Adresse verwenden</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>PPPo&amp;E verwenden</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>&amp;PPTP verwenden</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>Server-IP-Adresse</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN-Einstellungen</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Feste IP-Adresse</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>DHCP-&amp;Server aktivieren</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Endadresse</translation>
    </message>
</context>
</TS>
