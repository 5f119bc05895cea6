<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Kestrel...</source>
        <comment>101</comment>
        <translation>À &amp;propos de Kestrel...</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed, please check the network configuration of your computer.</source>
        <comment>103</comment>
        <translation>L'initialisation des sockets réseau a échoué. Veuillez vérifier la configuration réseau de votre ordinateur.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>104</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP Address</source>
        <comment>105</comment>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <comment>106</comment>
        <translation>Groupe de travail</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>107</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>108</comment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <comment>109</comment>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Workgroup Name</source>
        <comment>110</comment>
        <translation>Nom du groupe de travail</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <comment>111</comment>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <comment>112</comment>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <comment>113</comment>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>DHCP</source>
        <comment>114</comment>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>115</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>116</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>117</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Server disconnected, please try again.</source>
        <comment>118</comment>
        <translation>La connexion au serveur a été interrompue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>119</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Incorrect name or password, please check and enter again.</source>
        <comment>120</comment>
        <translation>Nom ou mot de passe incorrect. Veuillez vérifier votre saisie et réessayer.</translation>
    </message>
    <message>
        <source>Setup is used by another administrator now, please try again later.</source>
        <comment>121</comment>
        <translation>La configuration est en cours d'utilisation par un autre administrateur. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Writing configuration file error, please contact the technical support.</source>
        <comment>122</comment>
        <translation>Erreur d'écriture du fichier de configuration. Veuillez contacter le support technique.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>123</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>IP Address or Subnet Mask cannot be null, please check again.</source>
        <comment>124</comment>
        <translation>L'adresse IP et le masque de sous-réseau ne peuvent pas être vides. Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Invalid year value for the ' Date' field, please check again.</source>
        <comment>125</comment>
        <translation>Valeur de l'année non valide dans le champ « Date ». Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Invalid month value for the ' Date' field, please check again.</source>
        <comment>126</comment>
        <translation>Valeur du mois non valide dans le champ « Date ». Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Invalid day value for the ' Date' field, please check again.</source>
        <comment>127</comment>
        <translation>Valeur du jour non valide dans le champ « Date ». Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Invalid hour value for the ' Time' field, please check again.</source>
        <comment>128</comment>
        <translation>Valeur de l'heure non valide dans le champ « Heure ». Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Invalid minute value for the ' Time' field, please check again.</source>
        <comment>129</comment>
        <translation>Valeur des minutes non valide dans le champ « Heure ». Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Invalid second value for the ' Time' field, please check again.</source>
        <comment>130</comment>
        <translation>Valeur des secondes non valide dans le champ « Heure ». Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>The server configuration has been changed, you need to restart the server for changes to take effect. 
Restart the server now?</source>
        <comment>131</comment>
        <translation>La configuration du serveur a été modifiée. Vous devez redémarrer le serveur pour que les modifications prennent effet. 
Redémarrer le serveur maintenant ?</translation>
    </message>
    <message>
        <source>You have specify an invalid server name, please refer to your user's manual and try again.</source>
        <comment>132</comment>
        <translation>Le nom de serveur indiqué n'est pas valide. Veuillez consulter le manuel d'utilisation et réessayer.</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <comment>133</comment>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>134</comment>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Null user name isn't allowed!</source>
        <comment>135</comment>
        <translation>Le nom d'utilisateur ne peut pas être vide !</translation>
    </message>
    <message>
        <source>WAN Settings</source>
        <comment>136</comment>
        <translation>Paramètres WAN</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <comment>137</comment>
        <translation>Paramètres LAN</translation>
    </message>
    <message>
        <source>Port 8097 is in use by another program or the network cannot be used, so no servers can be found.</source>
        <comment>138</comment>
        <translation>Le port 8097 est utilisé par un autre programme ou le réseau n'est pas disponible : aucun serveur ne peut être trouvé.</translation>
    </message>
    <message>
        <source>The network on which this server was found is no longer connected. Press Refresh to search again.</source>
        <comment>139</comment>
        <translation>Le réseau sur lequel ce serveur a été trouvé n'est plus connecté. Cliquez sur Actualiser pour relancer la recherche.</translation>
    </message>
    <message>
        <source>The server's settings could not be read completely, so nothing was changed. Please try again.</source>
        <comment>140</comment>
        <translation>Les paramètres du serveur n'ont pas pu être lus en totalité : aucune modification n'a été effectuée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Found on %1 (%2)</source>
        <comment>141</comment>
        <translation>Trouvé sur %1 (%2)</translation>
    </message>
    <message>
        <source>The server's web page cannot be reached from this computer until the server has an address in the network %1.</source>
        <comment>142</comment>
        <translation>La page web du serveur n'est pas accessible depuis cet ordinateur tant que le serveur n'a pas d'adresse dans le réseau %1.</translation>
    </message>
    <message>
        <source>No server has answered. A firewall on this computer may be blocking the servers' replies on UDP port 8097. To let them in, run:
%1</source>
        <comment>143</comment>
        <translation>Aucun serveur n'a répondu. Un pare-feu sur cet ordinateur bloque peut-être les réponses des serveurs sur le port UDP 8097. Pour les laisser passer, exécutez :
%1</translation>
    </message>
    <message>
        <source>The server did not confirm the change, but its settings now show it.</source>
        <comment>144</comment>
        <translation>Le serveur n'a pas confirmé la modification, mais ses paramètres l'affichent désormais.</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <comment>145</comment>
        <translation>Le serveur n'a pas pris en compte la modification.</translation>
    </message>
    <message>
        <source>Filter</source>
        <comment>146</comment>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>%1 of %2 servers</source>
        <comment>147</comment>
        <translation>Serveurs : %1 sur %2</translation>
    </message>
    <message>
        <source>Servers found</source>
        <comment>148</comment>
        <translation>Serveurs trouvés</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <comment>149</comment>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>This computer has no IPv4 address on %1, so the server's web page cannot be opened from here. Give %1 an address in the server's network, then press Refresh.</source>
        <comment>150</comment>
        <translation>Cet ordinateur n'a pas d'adresse IPv4 sur %1 : la page web du serveur ne peut donc pas être ouverte d'ici. Donnez à %1 une adresse dans le réseau du serveur, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <comment>61716</comment>
        <translation>Veuillez saisir au maximum %1 caractères.</translation>
    </message>
</context>
<context>
    <name>Template100</name>
    <message>
        <source>About Kestrel</source>
        <translation>À propos de Kestrel</translation>
    </message>
    <message>
        <source>Kestrel Version 2.0</source>
        <translation>Kestrel version 2.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Kestrel developers</source>
        <translation>Copyright (C) 2026 Les développeurs de Kestrel</translation>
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
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Template129</name>
    <message>
        <source>Administrator Login</source>
        <translation>Connexion administrateur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Administrator &amp;Name</source>
        <translation>&amp;Nom d'administrateur</translation>
    </message>
    <message>
        <source>Administrator &amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
</context>
<context>
    <name>Template130</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configuration de base</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Date (mm/jj/aaaa)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Heure (hh:mm:ss)</translation>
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
        <translation>&amp;Obtenir une adresse IP automatiquement (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Utiliser une adresse IP &amp;fixe</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Template133</name>
    <message>
        <source>Detail Information</source>
        <translation>Informations détaillées</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Template138</name>
    <message>
        <source>Basic Configuration</source>
        <translation>Configuration de base</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Date (mm/dd/yyyy)</source>
        <translation>&amp;Date (mm/jj/aaaa)</translation>
    </message>
    <message>
        <source>&amp;Time (hh:mm:ss)</source>
        <translation>&amp;Heure (hh:mm:ss)</translation>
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
        <translation>Paramètres WAN</translation>
    </message>
    <message>
        <source>&amp;Obtain the IP address automatically (DHCP)</source>
        <translation>&amp;Obtenir une adresse IP automatiquement (DHCP)</translation>
    </message>
    <message>
        <source>Use &amp;Fixed IP Address</source>
        <translation>Utiliser une adresse IP &amp;fixe</translation>
    </message>
    <message>
        <source>Use PPPo&amp;E</source>
        <translation>Utiliser PPPo&amp;E</translation>
    </message>
    <message>
        <source>Use &amp;PPTP</source>
        <translation>Utiliser &amp;PPTP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server IP Address</source>
        <translation>Adresse IP serveur</translation>
    </message>
    <message>
        <source>LAN Settings</source>
        <translation>Paramètres LAN</translation>
    </message>
    <message>
        <source>Fixed IP Address</source>
        <translation>Adresse IP fixe</translation>
    </message>
    <message>
        <source>Enable DHCP &amp;Server</source>
        <translation>Activer le &amp;serveur DHCP</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Adresse de début</translation>
    </message>
    <message>
        <source>End Address</source>
        <translation>Adresse de fin</translation>
    </message>
</context>
</TS>
