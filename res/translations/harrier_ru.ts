<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;О программе Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Не удалось инициализировать сеть. Проверьте сетевые настройки компьютера.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Рабочая группа</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Имя рабочей группы</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Соединение с сервером разорвано. Повторите попытку.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Неверное имя или пароль. Проверьте данные и введите их снова.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Сейчас настройку выполняет другой администратор. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Ошибка записи файла конфигурации. Обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP-адрес и маска подсети не могут быть пустыми. Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Недопустимое значение года в поле «Дата». Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Недопустимое значение месяца в поле «Дата». Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Недопустимое значение дня в поле «Дата». Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Недопустимое значение часов в поле «Время». Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Недопустимое значение минут в поле «Время». Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Недопустимое значение секунд в поле «Время». Проверьте введённые данные.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>Конфигурация сервера изменена. Чтобы изменения вступили в силу, сервер необходимо перезапустить.
Перезапустить сервер сейчас?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Указано недопустимое имя сервера. См. руководство пользователя и повторите попытку.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Тип подключения</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Статический</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>Параметры WAN</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>Параметры LAN</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Порт 8097 занят другой программой или сеть недоступна, поэтому найти серверы невозможно.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Сеть, в которой был найден этот сервер, больше не подключена. Нажмите «Обновить», чтобы повторить поиск.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Не удалось полностью прочитать параметры сервера, поэтому ничего не изменено. Повторите попытку.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Найден через %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>Веб-страница сервера недоступна с этого компьютера, пока сервер не получит адрес в сети %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Ни один сервер не ответил. Возможно, брандмауэр на этом компьютере блокирует ответы серверов на UDP-порт 8097. Чтобы пропустить их, выполните команду:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Сервер не подтвердил изменение, но в его параметрах оно уже отображается.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Сервер не принял изменение.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>Серверов: %1 из %2</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Найденные серверы</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>У этого компьютера нет IPv4-адреса на %1, поэтому веб-страницу сервера отсюда открыть нельзя. Назначьте %1 адрес в сети сервера, затем нажмите «Обновить».</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Введите не более %1 символов.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>О программе Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel, версия 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Разработчики Kestrel</translation>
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
        <translation>&amp;Настроить</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Подробнее</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Вход администратора</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>&amp;Имя администратора</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>&amp;Пароль администратора</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Основные параметры</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Дата (мм/дд/гггг)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Время (чч:мм:сс)</translation>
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
        <translation>&amp;Получить IP-адрес автоматически (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Использовать с&amp;татический IP-адрес</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Подробные сведения</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Основные параметры</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Дата (мм/дд/гггг)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Время (чч:мм:сс)</translation>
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
        <translation>Параметры WAN</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Получить IP-адрес автоматически (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Использовать с&amp;татический IP-адрес</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Использовать PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Использовать &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>IP-адрес сервера</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>Параметры LAN</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Статический IP-адрес</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Включить DHCP-&amp;сервер</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Начальный адрес</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Конечный адрес</translation>
    </message>
</context>
</TS>
