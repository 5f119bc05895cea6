<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Acerca do Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Falha ao inicializar os sockets de rede. Verifique a configuração de rede do computador.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Grupo de trabalho</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Nome do servidor</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Nome do grupo de trabalho</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Máscara de sub-rede</translation>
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
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>A ligação ao servidor foi interrompida. Tente novamente.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Nome ou palavra-passe incorretos. Verifique e introduza-os novamente.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>A configuração está a ser utilizada por outro administrador. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Erro ao escrever o ficheiro de configuração. Contacte o suporte técnico.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>O endereço IP e a máscara de sub-rede não podem estar vazios. Verifique novamente.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Valor de ano inválido no campo «Data». Verifique novamente.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Valor de mês inválido no campo «Data». Verifique novamente.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Valor de dia inválido no campo «Data». Verifique novamente.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Valor de hora inválido no campo «Hora». Verifique novamente.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Valor de minutos inválido no campo «Hora». Verifique novamente.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Valor de segundos inválido no campo «Hora». Verifique novamente.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>A configuração do servidor foi alterada. É necessário reiniciar o servidor para que as alterações entrem em vigor. 
Reiniciar o servidor agora?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>O nome de servidor especificado é inválido. Consulte o manual do utilizador e tente novamente.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Tipo de ligação</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>O nome de utilizador não pode estar vazio!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>Definições WAN</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>Definições LAN</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>A porta 8097 está a ser utilizada por outro programa ou a rede não está disponível, pelo que não é possível encontrar servidores.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>A rede na qual este servidor foi encontrado já não está ligada. Clique em Atualizar para procurar novamente.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Não foi possível ler completamente as definições do servidor, pelo que nada foi alterado. Tente novamente.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Encontrado em %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>A página web do servidor não pode ser acedida a partir deste computador enquanto o servidor não tiver um endereço na rede %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Nenhum servidor respondeu. Uma firewall neste computador pode estar a bloquear as respostas dos servidores na porta UDP 8097. Para as deixar passar, execute:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>O servidor não confirmou a alteração, mas as definições do servidor já a apresentam.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>O servidor não aceitou a alteração.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 de %2 servidores</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Servidores encontrados</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Este computador não tem endereço IPv4 em %1, por isso a página web do servidor não pode ser aberta a partir daqui. Atribua a %1 um endereço na rede do servidor e prima Atualizar.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Introduza no máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Acerca do Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel versão 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Os programadores do Kestrel</translation>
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
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Início de sessão do administrador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>&amp;Nome do administrador</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>&amp;Palavra-passe</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configuração básica</translation>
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
        <translation>&amp;Data (mm/dd/aaaa)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Hora (hh:mm:ss)</translation>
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
        <translation>&amp;Obter endereço IP automaticamente (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Utilizar endereço IP &amp;fixo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de sub-rede</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Informações detalhadas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configuração básica</translation>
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
        <translation>&amp;Data (mm/dd/aaaa)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Hora (hh:mm:ss)</translation>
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
        <translation>Definições WAN</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Obter endereço IP automaticamente (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Utilizar endereço IP &amp;fixo</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Utilizar PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Utilizar &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de sub-rede</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>IP do servidor</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>Definições LAN</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Endereço IP fixo</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Ativar &amp;servidor DHCP</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Endereço inicial</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Endereço final</translation>
    </message>
</context>
</TS>
