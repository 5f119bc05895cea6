<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Informazioni su Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Inizializzazione dei socket di rete non riuscita. Verificare la configurazione di rete del computer.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Gruppo di lavoro</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Nome gruppo di lavoro</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Subnet mask</translation>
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
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>La connessione al server è stata interrotta. Riprovare.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Nome o password non corretti. Verificare e immetterli di nuovo.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>La configurazione è attualmente in uso da parte di un altro amministratore. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Errore durante la scrittura del file di configurazione. Contattare l'assistenza tecnica.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>L'indirizzo IP e la subnet mask non possono essere vuoti. Verificare i valori immessi.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Valore dell'anno non valido nel campo "Data". Verificare il valore immesso.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Valore del mese non valido nel campo "Data". Verificare il valore immesso.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Valore del giorno non valido nel campo "Data". Verificare il valore immesso.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Valore dell'ora non valido nel campo "Ora". Verificare il valore immesso.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Valore dei minuti non valido nel campo "Ora". Verificare il valore immesso.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Valore dei secondi non valido nel campo "Ora". Verificare il valore immesso.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>La configurazione del server è stata modificata. Per rendere effettive le modifiche è necessario riavviare il server. 
Riavviare il server ora?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Il nome del server specificato non è valido. Consultare il manuale dell'utente e riprovare.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Il nome utente non può essere vuoto!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>Impostazioni WAN</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>Impostazioni LAN</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>La porta 8097 è utilizzata da un altro programma oppure la rete non è disponibile. Impossibile trovare server.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>La rete su cui è stato trovato questo server non è più connessa. Fare clic su Aggiorna per ripetere la ricerca.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Impossibile leggere completamente le impostazioni del server, pertanto non è stata apportata alcuna modifica. Riprovare.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Trovato su %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>La pagina web del server non è raggiungibile da questo computer finché il server non ha un indirizzo nella rete %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Nessun server ha risposto. È possibile che un firewall su questo computer blocchi le risposte dei server sulla porta UDP 8097. Per consentirle, eseguire:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Il server non ha confermato la modifica, ma ora le sue impostazioni la riportano.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Il server non ha accettato la modifica.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 di %2 server</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Server trovati</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Cancella filtro</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Questo computer non ha un indirizzo IPv4 su %1, quindi la pagina web del server non può essere aperta da qui. Assegnare a %1 un indirizzo nella rete del server, quindi premere Aggiorna.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Immettere al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Informazioni su Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel versione 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Kestrel</translation>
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
        <translation>&amp;Configura</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Accesso amministratore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>&amp;Nome amministratore</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>&amp;Password amministratore</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configurazione di base</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Data (mm/gg/aaaa)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Ora (hh:mm:ss)</translation>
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
        <translation>Ottieni a&amp;utomaticamente l'indirizzo IP (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Usa indirizzo IP &amp;fisso</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Informazioni dettagliate</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configurazione di base</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Data (mm/gg/aaaa)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Ora (hh:mm:ss)</translation>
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
        <translation>Impostazioni WAN</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>Ottieni a&amp;utomaticamente l'indirizzo IP (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Usa indirizzo IP &amp;fisso</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Usa PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Usa &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>IP del server</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>Impostazioni LAN</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Indirizzo IP fisso</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Attiva &amp;server DHCP</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Indirizzo iniziale</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Indirizzo finale</translation>
    </message>
</context>
</TS>
