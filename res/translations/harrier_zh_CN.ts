<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>关于 Kestrel(&amp;A)...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>网络初始化失败，请检查计算机的网络配置。</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>工作组</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>值</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>工作组名称</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>网关</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>版本</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>服务器已断开连接，请重试。</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>名称或密码不正确，请检查后重新输入。</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>另一位管理员正在进行设置，请稍后重试。</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>写入配置文件时出错，请与技术支持部门联系。</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP 地址或子网掩码不能为空，请重新检查。</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>“日期”字段中的年份无效，请重新检查。</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>“日期”字段中的月份无效，请重新检查。</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>“日期”字段中的日值无效，请重新检查。</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>“时间”字段中的小时数无效，请重新检查。</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>“时间”字段中的分钟数无效，请重新检查。</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>“时间”字段中的秒数无效，请重新检查。</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>服务器配置已更改，需要重新启动服务器才能使更改生效。
是否立即重新启动服务器？</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>指定的服务器名称无效，请参阅用户手册后重试。</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>静态</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>用户名不能为空！</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN 设置</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN 设置</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>端口 8097 已被其他程序占用或网络无法使用，因此找不到服务器。</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>发现此服务器的网络已不再连接，请单击“刷新”重新搜索。</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>无法完整读取服务器的设置，因此未做任何更改，请重试。</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>在 %1 (%2) 上发现</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>在服务器获得网络 %1 中的地址之前，无法从本计算机访问服务器的网页。</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>没有服务器应答。本计算机上的防火墙可能阻止了服务器发往 UDP 端口 8097 的应答。要允许这些应答，请运行：
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>服务器未确认更改，但服务器的设置中已显示此更改。</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>服务器未接受更改。</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>筛选</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>显示 %1 台，共 %2 台服务器</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>找到的服务器</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>此计算机在 %1 上没有 IPv4 地址，因此无法从这里打开服务器的网页。请为 %1 设置一个服务器所在网络中的地址，然后按“刷新”。</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>请输入不超过 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>关于 Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel 版本 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Kestrel 开发者</translation>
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
        <translation>配置(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>详细信息(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>管理员登录</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>管理员名称(&amp;N)</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>管理员密码(&amp;P)</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>基本配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>日期(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>时间(&amp;T) (hh:mm:ss)</translation>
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
        <translation>自动获得 IP 地址 (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>使用固定 IP 地址(&amp;F)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>基本配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>日期(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>时间(&amp;T) (hh:mm:ss)</translation>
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
        <translation>WAN 设置</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>自动获得 IP 地址 (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>使用固定 IP 地址(&amp;F)</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>使用 PPPoE(&amp;E)</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>使用 PPTP(&amp;P)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>服务器 IP 地址</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN 设置</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>固定 IP 地址</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>启用 DHCP 服务器(&amp;S)</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>结束地址</translation>
    </message>
</context>
</TS>
