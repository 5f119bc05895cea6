<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>Kestrel 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>네트워크를 초기화하지 못했습니다. 컴퓨터의 네트워크 구성을 확인하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>작업 그룹</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>상태</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>값</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>작업 그룹 이름</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>버전</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>서버 연결이 끊어졌습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>경고</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>이름 또는 암호가 올바르지 않습니다. 확인한 후 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>현재 다른 관리자가 설정하고 있습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>구성 파일을 쓰는 중 오류가 발생했습니다. 기술 지원 부서에 문의하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>오류</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>IP 주소 또는 서브넷 마스크는 비워 둘 수 없습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>'날짜' 필드의 연도 값이 잘못되었습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>'날짜' 필드의 월 값이 잘못되었습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>'날짜' 필드의 일 값이 잘못되었습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>'시간' 필드의 시 값이 잘못되었습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>'시간' 필드의 분 값이 잘못되었습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>'시간' 필드의 초 값이 잘못되었습니다. 다시 확인하십시오.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>서버 구성이 변경되었습니다. 변경 내용을 적용하려면 서버를 다시 시작해야 합니다.
지금 서버를 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>잘못된 서버 이름을 지정했습니다. 사용 설명서를 참조한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>연결 유형</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>고정</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>사용자 이름은 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>WAN 설정</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>LAN 설정</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>다른 프로그램이 포트 8097을 사용 중이거나 네트워크를 사용할 수 없으므로 서버를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>이 서버를 찾은 네트워크가 더 이상 연결되어 있지 않습니다. [새로 고침]을 클릭하여 다시 검색하십시오.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>서버 설정을 완전히 읽지 못했으므로 아무것도 변경되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>%1(%2)에서 찾음</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>서버에 네트워크 %1의 주소가 지정될 때까지 이 컴퓨터에서 서버의 웹 페이지에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>응답한 서버가 없습니다. 이 컴퓨터의 방화벽이 UDP 포트 8097로 오는 서버의 응답을 차단하고 있을 수 있습니다. 응답을 허용하려면 다음 명령을 실행하십시오.
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>서버가 변경 내용을 확인하지 않았지만 서버 설정에는 변경 내용이 반영되어 있습니다.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>서버가 변경 내용을 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>필터</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>서버 %2대 중 %1대 표시</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>찾은 서버</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>필터 지우기</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>이 컴퓨터의 %1에 IPv4 주소가 없으므로 여기에서 서버의 웹 페이지를 열 수 없습니다. %1에 서버 네트워크의 주소를 지정한 다음 [새로 고침]을 누르십시오.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>%1자 이하로 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>Kestrel 정보</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel 버전 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Kestrel 개발자</translation>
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
        <translation>구성(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>자세히(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>새로 고침(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>관리자 로그인</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>관리자 이름(&amp;N)</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>관리자 암호(&amp;P)</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>기본 구성</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>이름(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>날짜(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>시간(&amp;T) (hh:mm:ss)</translation>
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
        <translation>자동으로 IP 주소 받기 (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>고정 IP 주소 사용(&amp;F)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>기본 구성</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>이름(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>날짜(&amp;D) (mm/dd/yyyy)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>시간(&amp;T) (hh:mm:ss)</translation>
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
        <translation>WAN 설정</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>자동으로 IP 주소 받기 (DHCP)(&amp;O)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>고정 IP 주소 사용(&amp;F)</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>PPPoE 사용(&amp;E)</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>PPTP 사용(&amp;P)</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>서버 IP 주소</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>LAN 설정</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>고정 IP 주소</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>DHCP 서버 사용(&amp;S)</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>시작 주소</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>끝 주소</translation>
    </message>
</context>
</TS>
