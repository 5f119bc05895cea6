<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>關於 Kestrel(&amp;A)...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>網路初始化失敗，請檢查電腦的網路設定。</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>工作群組</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>值</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>工作群組名稱</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>閘道</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>版本</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>與伺服器的連線已中斷，請再試一次。</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>名稱或密碼不正確，請檢查後重新輸入。</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>另一位管理員正在進行設定，請稍後再試。</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>寫入設定檔時發生錯誤，請與技術支援人員聯絡。</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP 位址或子網路遮罩不可空白，請再檢查一次。</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>「日期」欄位中的年份無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>「日期」欄位中的月份無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>「日期」欄位中的日值無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>「時間」欄位中的小時無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>「時間」欄位中的分鐘無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>「時間」欄位中的秒數無效，請再檢查一次。</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>伺服器設定已變更，必須重新啟動伺服器才能使變更生效。
要立即重新啟動伺服器嗎？</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>指定的伺服器名稱無效，請參閱使用手冊後再試一次。</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>連線類型</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>靜態</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>使用者名稱不可空白！</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN 設定</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN 設定</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>連接埠 8097 正由其他程式使用中或網路無法使用，因此找不到任何伺服器。</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>找到此伺服器的網路已不再連線，請按一下「重新整理」再搜尋一次。</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>無法完整讀取伺服器的設定，因此未做任何變更，請再試一次。</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>在 %1 (%2) 上找到</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>在伺服器取得網路 %1 中的位址之前，無法從這台電腦連線到伺服器的網頁。</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>沒有任何伺服器回應。這台電腦上的防火牆可能封鎖了伺服器傳送到 UDP 連接埠 8097 的回應。若要允許這些回應，請執行：
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>伺服器未確認變更，但伺服器的設定中已顯示此變更。</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>伺服器未接受變更。</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>篩選</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>顯示 %1 台，共 %2 台伺服器</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>找到的伺服器</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>清除篩選</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>此電腦在 %1 上沒有 IPv4 位址，因此無法從這裡開啟伺服器的網頁。請為 %1 設定一個伺服器所在網路中的位址，然後按「重新整理」。</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>請輸入不超過 %1 個字元。</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>關於 Kestrel</translation>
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
        <translation>Copyright (C) 2026 Kestrel 開發人員</translation>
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
        <translation>設定(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>詳細資料(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>重新整理(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>管理員登入</translation>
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
        <translation>管理員名稱(&amp;N)</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>管理員密碼(&amp;P)</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>日期(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>時間(&amp;T) (hh:mm:ss)</translation>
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
        <translation>自動取得 IP 位址 (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>使用固定 IP 位址(&amp;F)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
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
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>日期(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>時間(&amp;T) (hh:mm:ss)</translation>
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
        <translation>WAN 設定</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>自動取得 IP 位址 (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>使用固定 IP 位址(&amp;F)</translation>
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
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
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
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>伺服器 IP 位址</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN 設定</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>固定 IP 位址</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>啟用 DHCP 伺服器(&amp;S)</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>起始位址</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>結束位址</translation>
    </message>
</context>
</TS>
