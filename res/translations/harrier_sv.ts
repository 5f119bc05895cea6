<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Om Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Det gick inte att initiera nätverkssocketarna. Kontrollera datorns nätverkskonfiguration.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Arbetsgrupp</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Servernamn</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Arbetsgruppsnamn</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Nätmask</translation>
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
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Anslutningen till servern bröts. Försök igen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Felaktigt namn eller lösenord. Kontrollera uppgifterna och ange dem igen.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Inställningarna används just nu av en annan administratör. Försök igen senare.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Fel vid skrivning av konfigurationsfilen. Kontakta teknisk support.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Fel</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP-adress och nätmask får inte vara tomma. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Ogiltigt år i fältet ”Datum”. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Ogiltig månad i fältet ”Datum”. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Ogiltig dag i fältet ”Datum”. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Ogiltig timme i fältet ”Tid”. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Ogiltig minut i fältet ”Tid”. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Ogiltig sekund i fältet ”Tid”. Kontrollera inmatningen.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>Serverkonfigurationen har ändrats. Servern måste startas om för att ändringarna ska börja gälla. 
Vill du starta om servern nu?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Du har angett ett ogiltigt servernamn. Läs i användarhandboken och försök igen.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Anslutningstyp</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Statisk</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Användarnamnet får inte vara tomt!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN-inställningar</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN-inställningar</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Port 8097 används av ett annat program eller så är nätverket inte tillgängligt. Därför kan inga servrar hittas.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Nätverket där den här servern hittades är inte längre anslutet. Klicka på Uppdatera för att söka igen.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Serverns inställningar kunde inte läsas fullständigt, så ingenting har ändrats. Försök igen.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Hittad på %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>Serverns webbsida kan inte nås från den här datorn förrän servern har en adress i nätverket %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Ingen server har svarat. En brandvägg på den här datorn blockerar kanske servrarnas svar på UDP-port 8097. Kör följande för att släppa in dem:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Servern bekräftade inte ändringen, men serverns inställningar visar den nu.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Servern tog inte emot ändringen.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 av %2 servrar</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Hittade servrar</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Rensa filter</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Den här datorn har ingen IPv4-adress på %1, så serverns webbsida kan inte öppnas härifrån. Ge %1 en adress i serverns nätverk och tryck sedan på Uppdatera.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Ange högst %1 tecken.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Om Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel version 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Kestrel-utvecklarna</translation>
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
        <translation>&amp;Konfigurera</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Uppdatera</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Administratörsinloggning</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>Administratörs&amp;namn</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Administratörs&amp;lösenord</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Grundläggande konfiguration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Namn</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Datum (mm/dd/åååå)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Tid (tt:mm:ss)</translation>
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
        <translation>&amp;Hämta IP-adress automatiskt (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Använd &amp;fast IP-adress</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Nätmask</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Detaljerad information</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Grundläggande konfiguration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Namn</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Datum (mm/dd/åååå)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Tid (tt:mm:ss)</translation>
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
        <translation>WAN-inställningar</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Hämta IP-adress automatiskt (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Använd &amp;fast IP-adress</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Använd PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Använd &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Nätmask</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>Serverns IP-adress</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN-inställningar</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Fast IP-adress</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Aktivera DHCP-&amp;server</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Startadress</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Slutadress</translation>
    </message>
</context>
</TS>
