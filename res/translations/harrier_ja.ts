<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>Kestrel のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>ネットワークの初期化に失敗しました。コンピューターのネットワーク設定を確認してください。</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>ワークグループ</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>状態</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>値</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>サーバー名</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>ワークグループ名</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>サブネット マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>サーバーとの接続が切断されました。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>名前またはパスワードが正しくありません。確認してもう一度入力してください。</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>現在、別の管理者が設定を行っています。しばらくしてからもう一度やり直してください。</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>設定ファイルの書き込み中にエラーが発生しました。テクニカル サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP アドレスまたはサブネット マスクを空にすることはできません。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>「日付」フィールドの年の値が無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>「日付」フィールドの月の値が無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>「日付」フィールドの日の値が無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>「時刻」フィールドの時の値が無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>「時刻」フィールドの分の値が無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>「時刻」フィールドの秒の値が無効です。もう一度確認してください。</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>サーバーの設定が変更されました。変更を有効にするには、サーバーを再起動する必要があります。
サーバーを今すぐ再起動しますか?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>無効なサーバー名が指定されました。ユーザーズ マニュアルを参照して、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>接続の種類</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>固定</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>ユーザー名を空にすることはできません。</translation>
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
        <translation>ポート 8097 が別のプログラムで使用されているか、ネットワークを使用できないため、サーバーを検索できません。</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>このサーバーを検出したネットワークは、現在接続されていません。[更新] をクリックして、もう一度検索してください。</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>サーバーの設定をすべて読み取ることができなかったため、何も変更されていません。もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>%1 (%2) で検出</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>サーバーにネットワーク %1 のアドレスが設定されるまで、このコンピューターからサーバーの Web ページにはアクセスできません。</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>応答したサーバーはありません。このコンピューターのファイアウォールが、UDP ポート 8097 へのサーバーの応答をブロックしている可能性があります。応答を受信できるようにするには、次のコマンドを実行してください:
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>サーバーから変更の確認はありませんでしたが、サーバーの設定には変更が反映されています。</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>サーバーは変更を受け付けませんでした。</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>%2 台中 %1 台のサーバーを表示</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>見つかったサーバー</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>このコンピューターの %1 には IPv4 アドレスがないため、ここからサーバーの Web ページを開くことはできません。%1 にサーバーのネットワークのアドレスを設定してから、[更新] を押してください。</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>%1 文字以内で入力してください。</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Kestrel のバージョン情報</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel バージョン 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Kestrel 開発者</translation>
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
        <translation>詳細(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>更新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>管理者ログイン</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>管理者名(&amp;N)</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>管理者パスワード(&amp;P)</translation>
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
        <translation>システム</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名前(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>日付(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>時刻(&amp;T) (hh:mm:ss)</translation>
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
        <translation>IP アドレスを自動的に取得する (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>固定 IP アドレスを使用する(&amp;F)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>サブネット マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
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
        <translation>システム</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名前(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>日付(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>時刻(&amp;T) (hh:mm:ss)</translation>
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
        <translation>IP アドレスを自動的に取得する (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>固定 IP アドレスを使用する(&amp;F)</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>PPPoE を使用する(&amp;E)</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>PPTP を使用する(&amp;P)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>サブネット マスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>サーバー IP アドレス</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN 設定</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>固定 IP アドレス</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>DHCP サーバーを有効にする(&amp;S)</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>開始アドレス</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>終了アドレス</translation>
    </message>
</context>
</TS>
