<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Info over Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Het initialiseren van de netwerksockets is mislukt. Controleer de netwerkconfiguratie van uw computer.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Werkgroep</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Werkgroepnaam</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Subnetmasker</translation>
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
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>De verbinding met de server is verbroken. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Onjuiste naam of onjuist wachtwoord. Controleer de gegevens en voer ze opnieuw in.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>De configuratie wordt momenteel door een andere beheerder gebruikt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Fout bij het schrijven van het configuratiebestand. Neem contact op met de technische ondersteuning.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP-adres en subnetmasker mogen niet leeg zijn. Controleer de invoer.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Ongeldig jaar in het veld 'Datum'. Controleer de invoer.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Ongeldige maand in het veld 'Datum'. Controleer de invoer.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Ongeldige dag in het veld 'Datum'. Controleer de invoer.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Ongeldig uur in het veld 'Tijd'. Controleer de invoer.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Ongeldige minuten in het veld 'Tijd'. Controleer de invoer.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Ongeldige seconden in het veld 'Tijd'. Controleer de invoer.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>De serverconfiguratie is gewijzigd. De server moet opnieuw worden opgestart om de wijzigingen door te voeren. 
De server nu opnieuw opstarten?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>U hebt een ongeldige servernaam opgegeven. Raadpleeg de gebruikershandleiding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Verbindingstype</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Een lege gebruikersnaam is niet toegestaan!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN-instellingen</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN-instellingen</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Poort 8097 wordt door een ander programma gebruikt of het netwerk is niet beschikbaar. Er kunnen daarom geen servers worden gevonden.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Het netwerk waarop deze server is gevonden, is niet meer verbonden. Klik op Vernieuwen om opnieuw te zoeken.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>De instellingen van de server konden niet volledig worden gelezen. Er is daarom niets gewijzigd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Gevonden op %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>De webpagina van de server is vanaf deze computer pas bereikbaar als de server een adres in het netwerk %1 heeft.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Er heeft geen server geantwoord. Mogelijk houdt een firewall op deze computer de antwoorden van de servers op UDP-poort 8097 tegen. Voer het volgende uit om ze door te laten:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>De server heeft de wijziging niet bevestigd, maar de instellingen van de server tonen deze nu wel.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>De server heeft de wijziging niet overgenomen.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 van %2 servers</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Gevonden servers</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Filter wissen</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Deze computer heeft geen IPv4-adres op %1, dus de webpagina van de server kan hier niet worden geopend. Geef %1 een adres in het netwerk van de server en klik daarna op Vernieuwen.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Voer maximaal %1 tekens in.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Info over Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel versie 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 De ontwikkelaars van Kestrel</translation>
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
        <translation>&amp;Configureren</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Aanmelden als beheerder</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>Beheerders&amp;naam</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Beheerders&amp;wachtwoord</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Basisconfiguratie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Naam</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Datum (mm/dd/jjjj)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Tijd (uu:mm:ss)</translation>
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
        <translation>IP-adres a&amp;utomatisch verkrijgen (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>&amp;Vast IP-adres gebruiken</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetmasker</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Gedetailleerde informatie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Basisconfiguratie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Naam</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Datum (mm/dd/jjjj)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Tijd (uu:mm:ss)</translation>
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
        <translation>WAN-instellingen</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>IP-adres a&amp;utomatisch verkrijgen (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>&amp;Vast IP-adres gebruiken</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>PPPo&amp;E gebruiken</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>&amp;PPTP gebruiken</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetmasker</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>IP-adres server</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN-instellingen</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Vast IP-adres</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>DHCP-&amp;server inschakelen</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Beginadres</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Eindadres</translation>
    </message>
</context>
</TS>
