<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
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
        <translation>Initialiseringen af netværkssockets mislykkedes. Kontrollér computerens netværkskonfiguration.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Navn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Arbejdsgruppe</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Servernavn</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Arbejdsgruppenavn</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Undernetmaske</translation>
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
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Forbindelsen til serveren blev afbrudt. Prøv igen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Forkert navn eller adgangskode. Kontrollér oplysningerne, og indtast dem igen.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Opsætningen bruges i øjeblikket af en anden administrator. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Fejl ved skrivning af konfigurationsfilen. Kontakt teknisk support.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP-adresse og undernetmaske må ikke være tomme. Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Ugyldig værdi for år i feltet "Dato". Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Ugyldig værdi for måned i feltet "Dato". Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Ugyldig værdi for dag i feltet "Dato". Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Ugyldig værdi for time i feltet "Tid". Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Ugyldig værdi for minut i feltet "Tid". Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Ugyldig værdi for sekund i feltet "Tid". Kontrollér indtastningen.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>Serverkonfigurationen er ændret. Serveren skal genstartes, før ændringerne træder i kraft. 
Vil du genstarte serveren nu?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Du har angivet et ugyldigt servernavn. Se brugervejledningen, og prøv igen.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Forbindelsestype</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Statisk</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Brugernavnet må ikke være tomt!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN-indstillinger</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN-indstillinger</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Port 8097 bruges af et andet program, eller netværket er ikke tilgængeligt. Der kan derfor ikke findes nogen servere.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Netværket, som denne server blev fundet på, er ikke længere forbundet. Klik på Opdater for at søge igen.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Serverens indstillinger kunne ikke læses fuldstændigt, så intet blev ændret. Prøv igen.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Fundet på %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>Serverens webside kan ikke nås fra denne computer, før serveren har en adresse i netværket %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Ingen server har svaret. En firewall på denne computer blokerer muligvis servernes svar på UDP-port 8097. Kør denne kommando for at lukke dem ind:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Serveren bekræftede ikke ændringen, men dens indstillinger viser den nu.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Serveren tog ikke imod ændringen.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 af %2 servere</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Fundne servere</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Ryd filter</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Denne computer har ingen IPv4-adresse på %1, så serverens webside kan ikke åbnes herfra. Giv %1 en adresse i serverens netværk, og tryk derefter på Opdater.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Indtast højst %1 tegn.</translation>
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
        <translation>Copyright (C) 2026 Kestrel-udviklerne</translation>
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
        <translation>&amp;Konfigurer</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Opdater</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Log på som administrator</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>Administrator&amp;navn</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Adgangs&amp;kode</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Grundlæggende konfiguration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Navn</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Dato (mm/dd/åååå)</translation>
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
        <translation>&amp;Hent IP-adresse automatisk (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Brug &amp;fast IP-adresse</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Undernetmaske</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Detaljerede oplysninger</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Grundlæggende konfiguration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Navn</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Dato (mm/dd/åååå)</translation>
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
        <translation>WAN-indstillinger</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Hent IP-adresse automatisk (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Brug &amp;fast IP-adresse</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Brug PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Brug &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Undernetmaske</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>Server-IP-adresse</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN-indstillinger</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Fast IP-adresse</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Aktivér DHCP-&amp;server</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Startadresse</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Slutadresse</translation>
    </message>
</context>
</TS>
