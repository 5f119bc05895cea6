<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>&amp;About Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>Windows sockets initialization failed, please check the network configuration of your computer.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Workgroup</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Workgroup Name</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Subnet Mask</translation>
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
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>Server disconnected, please try again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Incorrect name or password, please check and enter again.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>Setup is used by another administrator now, please try again later.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Writing configuration file error, please contact the technical support.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP Address or Subnet Mask cannot be null, please check again.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Invalid year value for the ' Date' field, please check again.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Invalid month value for the ' Date' field, please check again.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Invalid day value for the ' Date' field, please check again.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Invalid hour value for the ' Time' field, please check again.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Invalid minute value for the ' Time' field, please check again.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Invalid second value for the ' Time' field, please check again.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>You have specify an invalid server name, please refer to your user's manual and try again.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Connection Type</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Static</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Null user name isn't allowed!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN Settings</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN Settings</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>The network on which this server was found is no longer connected. Press Refresh to search again.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>The server's settings could not be read completely, so nothing was changed. Please try again.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Found on %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>The server's web page cannot be reached from this computer until the server has an address in the network %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>The server did not confirm the change, but its settings now show it.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>The server did not take the change.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%1 of %2 servers</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Servers found</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Please enter no more than %1 characters.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>About Kestrel</translation>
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
        <translation>Copyright (C) 2026 The Kestrel developers</translation>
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
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Administrator Login</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>Administrator &amp;Name</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>Administrator &amp;Password</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Basic Configuration</translation>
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
        <translation>&amp;Date (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Time (hh:mm:ss)</translation>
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
        <translation>&amp;Obtain the IP address automatically (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Use &amp;Fixed IP Address</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Detail Information</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Basic Configuration</translation>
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
        <translation>&amp;Date (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Time (hh:mm:ss)</translation>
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
        <translation>WAN Settings</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Obtain the IP address automatically (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Use &amp;Fixed IP Address</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Use PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Use &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>Server IP Address</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN Settings</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Fixed IP Address</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Enable DHCP &amp;Server</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Start Address</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>End Address</translation>
    </message>
</context>
</TS>
