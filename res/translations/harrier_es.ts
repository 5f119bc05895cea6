<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;Acerca de Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>No se pudieron inicializar los sockets de red. Verifique la configuración de red de su computadora.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Grupo de trabajo</translation>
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
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Nombre del grupo de trabajo</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Se perdió la conexión con el servidor. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Nombre o contraseña incorrectos. Verifíquelos y vuelva a escribirlos.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Otro administrador está usando la configuración en este momento. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Error al escribir el archivo de configuración. Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>La dirección IP y la máscara de subred no pueden estar vacías. Verifique los datos.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Valor de año no válido en el campo "Fecha". Verifique el dato.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Valor de mes no válido en el campo "Fecha". Verifique el dato.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Valor de día no válido en el campo "Fecha". Verifique el dato.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Valor de hora no válido en el campo "Hora". Verifique el dato.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Valor de minutos no válido en el campo "Hora". Verifique el dato.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Valor de segundos no válido en el campo "Hora". Verifique el dato.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>Se cambió la configuración del servidor. Debe reiniciar el servidor para que los cambios surtan efecto. 
¿Desea reiniciar el servidor ahora?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>El nombre de servidor especificado no es válido. Consulte el manual del usuario e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Estática</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>¡El nombre de usuario no puede estar vacío!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>Configuración WAN</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>Configuración LAN</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Otro programa está usando el puerto 8097 o la red no está disponible, por lo que no se puede encontrar ningún servidor.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>La red en la que se encontró este servidor ya no está conectada. Haga clic en Actualizar para buscar de nuevo.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>No se pudo leer por completo la configuración del servidor, por lo que no se cambió nada. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Encontrado en %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>No se puede acceder a la página web del servidor desde esta computadora hasta que el servidor tenga una dirección en la red %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Ningún servidor ha respondido. Es posible que un firewall de esta computadora esté bloqueando las respuestas de los servidores en el puerto UDP 8097. Para permitirlas, ejecute:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>El servidor no confirmó el cambio, pero su configuración ya lo muestra.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>El servidor no aceptó el cambio.</translation>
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
        <translation>Borrar filtro</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Este equipo no tiene ninguna dirección IPv4 en %1, por lo que la página web del servidor no se puede abrir desde aquí. Asigne a %1 una dirección de la red del servidor y pulse Actualizar.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Escriba como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Acerca de Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel versión 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Kestrel</translation>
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
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Inicio de sesión de administrador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>&amp;Nombre de administrador</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Con&amp;traseña</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Fecha (mm/dd/aaaa)</translation>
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
        <translation>&amp;Obtener dirección IP automáticamente (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>&amp;Usar dirección IP fija</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Información detallada</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Fecha (mm/dd/aaaa)</translation>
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
        <translation>Configuración WAN</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Obtener dirección IP automáticamente (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>&amp;Usar dirección IP fija</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Usar PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Usar &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>Configuración LAN</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Dirección IP fija</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Habilitar &amp;servidor DHCP</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Dirección inicial</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Dirección final</translation>
    </message>
</context>
</TS>
