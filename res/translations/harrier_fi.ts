<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Tietoja Kestrelistä...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Verkon alustus epäonnistui. Tarkista tietokoneen verkkoasetukset.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Työryhmä</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Palvelimen nimi</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Työryhmän nimi</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Yhteys palvelimeen katkesi. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Virheellinen nimi tai salasana. Tarkista tiedot ja kirjoita ne uudelleen.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Toinen ylläpitäjä käyttää asetuksia parhaillaan. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Virhe kirjoitettaessa asetustiedostoa. Ota yhteyttä tekniseen tukeen.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP-osoite tai aliverkon peite ei voi olla tyhjä. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Päiväys-kentän vuosi on virheellinen. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Päiväys-kentän kuukausi on virheellinen. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Päiväys-kentän päivä on virheellinen. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Aika-kentän tunti on virheellinen. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Aika-kentän minuutti on virheellinen. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Aika-kentän sekunti on virheellinen. Tarkista tiedot.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>Palvelimen asetuksia on muutettu. Muutokset tulevat voimaan vasta, kun palvelin käynnistetään uudelleen.
Käynnistetäänkö palvelin uudelleen nyt?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Palvelimen nimi on virheellinen. Katso ohjeet käyttöoppaasta ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Yhteystyyppi</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Kiinteä</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Käyttäjänimi ei voi olla tyhjä!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN-asetukset</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN-asetukset</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Portti 8097 on toisen ohjelman käytössä tai verkkoa ei voi käyttää, joten palvelimia ei löydy.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Verkko, josta tämä palvelin löytyi, ei ole enää yhdistettynä. Hae uudelleen valitsemalla Päivitä.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Palvelimen asetuksia ei voitu lukea kokonaan, joten mitään ei muutettu. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Löytyi liitännästä %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>Palvelimen verkkosivulle ei pääse tästä tietokoneesta, ennen kuin palvelimella on osoite verkossa %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Yksikään palvelin ei ole vastannut. Tämän tietokoneen palomuuri saattaa estää palvelimien vastaukset UDP-porttiin 8097. Salli ne suorittamalla komento:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Palvelin ei vahvistanut muutosta, mutta sen asetuksissa muutos näkyy nyt.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Palvelin ei ottanut muutosta käyttöön.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Suodatin</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>Palvelimia: %1/%2</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Löydetyt palvelimet</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Tyhjennä suodatin</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Tällä tietokoneella ei ole IPv4-osoitetta liitännässä %1, joten palvelimen verkkosivua ei voi avata täältä. Anna liitännälle %1 osoite palvelimen verkosta ja paina sitten Päivitä.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Kirjoita enintään %1 merkkiä.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Tietoja Kestrelistä</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel, versio 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Kestrelin kehittäjät</translation>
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
        <translation>&amp;Määritä</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Tiedot</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Päivitä</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Ylläpitäjän kirjautuminen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>Ylläpitäjän &amp;nimi</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Ylläpitäjän &amp;salasana</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nimi</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>Päi&amp;väys (kk/pp/vvvv)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Aika (tt:mm:ss)</translation>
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
        <translation>&amp;Hae IP-osoite automaattisesti (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Käytä kiinteää &amp;IP-osoitetta</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Tarkemmat tiedot</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nimi</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>Päi&amp;väys (kk/pp/vvvv)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Aika (tt:mm:ss)</translation>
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
        <translation>WAN-asetukset</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Hae IP-osoite automaattisesti (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Käytä kiinteää &amp;IP-osoitetta</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Käytä PPPo&amp;E-yhteyttä</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Käytä PP&amp;TP-yhteyttä</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>Palvelimen IP-osoite</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN-asetukset</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Kiinteä IP-osoite</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>&amp;Ota DHCP-palvelin käyttöön</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Alkuosoite</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Loppuosoite</translation>
    </message>
</context>
</TS>
