# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the help pages from per-language prose (lang/<code>.py) and the interface texts of the
# translation catalogues, so every button and message is named exactly as the user sees it.
# Run after changing a prose file or a catalogue: python3 res/help/source/gen.py res/help
import html, importlib, re, sys, os
sys.path.insert(0, os.path.dirname(__file__))
from ts import load

ORDER = ['eng','tc','sc','dan','dut','fin','fre','ger','ita','jpn','kor','nor','por','rus','spa','swe']
LANG_ATTR = {'eng':'en','tc':'zh-TW','sc':'zh-CN','dan':'da','dut':'nl','fin':'fi','fre':'fr','ger':'de',
             'ita':'it','jpn':'ja','kor':'ko','nor':'nb','por':'pt-PT','rus':'ru','spa':'es-MX','swe':'sv'}
NATIVE = {'eng':'English','tc':'繁體中文','sc':'简体中文','dan':'Dansk','dut':'Nederlands','fin':'Suomi',
          'fre':'Français','ger':'Deutsch','ita':'Italiano','jpn':'日本語','kor':'한국어','nor':'Norsk bokmål',
          'por':'Português (Portugal)','rus':'Русский','spa':'Español (México)','swe':'Svenska'}
FORBIDDEN = '! " # $ % &amp; ( ) * + , / : ; &lt; = &gt; ? @ [ \\ ] ^ _ { | } ~'

PH = re.compile(r'\[\[(b|m|t):([^\]]+)\]\]')

def fill(text, cat):
    def one(m):
        kind, key = m.group(1), m.group(2)
        if key.startswith('T'):
            tpl, label = key[1:].split(':', 1)
            s = cat['Template' + tpl + ':' + label]
        else:
            s = cat[key]
        s = s.replace('%1', '14')
        s = html.escape(s, quote=False).replace('\n', '<br>')
        if kind == 'b':
            return '<b class="ui">' + s + '</b>'
        if kind == 'm':
            return '<span class="msg">' + s + '</span>'
        return s
    out = PH.sub(one, text)
    assert '[[' not in out, out
    # A hardware address must not break at its hyphens.
    return out.replace('00-0E-A6-12-34-56', '<span class="nowrap">00-0E-A6-12-34-56</span>')

def page(code):
    T = importlib.import_module('lang.' + code).T
    cat = load(code)
    links = {'finding':'sec_find','details':'sec_details','configure':'sec_conf','login':'sec_login',
             'rules':'sec_rules','writing':'sec_write','messages':'sec_msgs','demo':'sec_demo',
             'network':'sec_net','security':'sec_sec'}
    def sect(m):
        return '<a href="#' + m.group(1) + '">' + T[links[m.group(1)]] + '</a>'
    f = lambda k: fill(re.sub(r'\[\[s:(\w+)\]\]', sect, T[k]), cat)
    L = []
    w = L.append
    w('<!DOCTYPE html>')
    w(f'<html lang="{LANG_ATTR[code]}">')
    w('<head>')
    w('<meta charset="utf-8">')
    w('<meta name="viewport" content="width=device-width, initial-scale=1">')
    w(f'<title>{f("title")}</title>')
    w('<link rel="stylesheet" href="style.css">')
    w('</head>')
    w('<body>')
    w(f'<nav class="languages" aria-label="{f("langbar")}">')
    w(f'<a class="index" href="harrier.html">{f("all_languages")}</a>')
    items = []
    for c in ORDER:
        if c == code:
            items.append(f'<strong lang="{LANG_ATTR[c]}" aria-current="page">{NATIVE[c]}</strong>')
        else:
            items.append(f'<a lang="{LANG_ATTR[c]}" hreflang="{LANG_ATTR[c]}" href="{c}_harrier.html">{NATIVE[c]}</a>')
    w('<span class="list">' + '\n'.join(items) + '</span>')
    w('</nav>')
    w('<main>')
    w(f'<h1>{f("title")}</h1>')
    w(f'<p class="lead">{f("intro1")}</p>')
    w(f'<p>{f("intro2")}</p>')

    sections = [('finding','sec_find'),('details','sec_details'),('configure','sec_conf'),
                ('rules','sec_rules'),('writing','sec_write'),('messages','sec_msgs'),
                ('demo','sec_demo'),('network','sec_net'),('security','sec_sec')]
    subs = {'configure':[('login','sec_login'),('storage','sec_storage'),('gateway','sec_gateway')]}
    w(f'<nav class="toc" aria-label="{f("contents")}"><h2>{f("contents")}</h2><ol>')
    for anchor, key in sections:
        inner = ''
        if anchor in subs:
            inner = '<ol>' + ''.join(f'<li><a href="#{a}">{f(k)}</a></li>' for a, k in subs[anchor]) + '</ol>'
        w(f'<li><a href="#{anchor}">{f(key)}</a>{inner}</li>')
    w('</ol></nav>')

    def table(head, rows, cls=''):
        w(f'<table{" class=%s" % chr(34) + cls + chr(34) if cls else ""}>')
        w('<thead><tr>' + ''.join(f'<th scope="col">{f(h)}</th>' for h in head) + '</tr></thead>')
        w('<tbody>')
        for r in rows:
            cells = [f(c) if c in T else fill(c, cat) for c in r]
            w('<tr><th scope="row">' + cells[0] + '</th>' + ''.join(f'<td>{c}</td>' for c in cells[1:]) + '</tr>')
        w('</tbody></table>')

    def paras(*keys):
        for k in keys:
            w(f'<p>{f(k)}</p>')

    def bullets(*keys):
        w('<ul>' + ''.join(f'<li>{f(k)}</li>' for k in keys) + '</ul>')

    # Finding servers
    w(f'<section id="finding"><h2>{f("sec_find")}</h2>')
    paras('find1', 'find2')
    table(['col_column', 'col_meaning'], [
        ['[[b:104]]', 'col_name'], ['[[b:105]]', 'col_ip'], ['[[b:106]]', 'col_wg']])
    paras('find_select', 'find_list', 'find_dbl')
    w(f'<h3>{f("buttons_head")}</h3>')
    table(['col_button', 'col_meaning'], [
        ['[[b:T102:Configure]]', 'btn_conf'], ['[[b:T102:Details]]', 'btn_det'],
        ['[[b:T102:Refresh]]', 'btn_ref'], ['[[b:T102:Help]]', 'btn_help'], ['[[b:T102:Exit]]', 'btn_exit']])
    w('</section>')

    # Details
    w(f'<section id="details"><h2>{f("sec_details")}</h2>')
    paras('det1', 'det2')
    table(['col_row', 'col_meaning'], [
        ['[[b:109]]', 'det_name'], ['[[b:110]]', 'det_wg'], ['[[b:117]]', 'det_ver'],
        ['[[b:111]]', 'det_mac'], ['[[b:114]]', 'det_dhcp'], ['[[b:105]]', 'det_ip'],
        ['[[b:112]]', 'det_mask'], ['[[b:113]]', 'det_gw']])
    paras('det_gateway', 'det_dash')
    w('</section>')

    # Configure
    w(f'<section id="configure"><h2>{f("sec_conf")}</h2>')
    w(f'<p>{f("conf1")}</p>')
    w('<ol>' + ''.join(f'<li>{f(k)}</li>' for k in ['conf_s1','conf_s2','conf_s3','conf_s4']) + '</ol>')
    w(f'<section id="login"><h3>{f("sec_login")}</h3>')
    paras('login1', 'login2', 'login3')
    w('</section>')
    w(f'<section id="storage"><h3>{f("sec_storage")}</h3>')
    paras('sto1')
    table(['col_setting', 'col_enter'], [
        ['[[b:T130:Name]]', 'set_name'], ['[[b:T130:Date (mm/dd/yyyy)]]', 'set_date'],
        ['[[b:T130:Time (hh:mm:ss)]]', 'set_time'],
        ['[[b:T130:Obtain the IP address automatically (DHCP)]]', 'set_dhcp'],
        ['[[b:T130:Use Fixed IP Address]]', 'set_fixed']], 'settings')
    paras('sto2')
    w('</section>')
    w(f'<section id="gateway"><h3>{f("sec_gateway")}</h3>')
    paras('gw1')
    w(f'<h4>{fill("[[t:T138:WAN Settings]]", cat)}</h4>')
    table(['col_choice', 'col_enter'], [
        ['[[b:T138:Obtain the IP address automatically (DHCP)]]', 'wan_dhcp'],
        ['[[b:T138:Use Fixed IP Address]]', 'wan_fixed'],
        ['[[b:T138:Use PPPoE]]', 'wan_pppoe'], ['[[b:T138:Use PPTP]]', 'wan_pptp']], 'settings')
    paras('gw2')
    w(f'<h4>{fill("[[t:T138:LAN Settings]]", cat)}</h4>')
    table(['col_setting', 'col_enter'], [
        ['[[b:T138:Fixed IP Address]]', 'lan_ip'], ['[[b:T138:Subnet Mask]]', 'lan_mask'],
        ['[[b:T138:Gateway]]', 'lan_gw'], ['[[b:T138:Enable DHCP Server]]', 'lan_dhcpd'],
        ['[[b:T138:Start Address]] / [[b:T138:End Address]]', 'lan_range']], 'settings')
    w('</section>')
    w('</section>')

    # Rules
    w(f'<section id="rules"><h2>{f("sec_rules")}</h2>')
    paras('rules1')
    table(['col_field', 'col_valid', 'col_message'], [
        ['[[b:T130:Name]]', 'rule_name', '[[m:132]]'],
        ['rf_month', 'rule_month', '[[m:126]]'], ['rf_day', 'rule_day', '[[m:127]]'],
        ['rf_year', 'rule_year', '[[m:125]]'], ['rf_hour', 'rule_hour', '[[m:128]]'],
        ['rf_minute', 'rule_minute', '[[m:129]]'], ['rf_second', 'rule_second', '[[m:130]]'],
        ['rule_addr_field', 'rule_addr', '[[m:124]]'],
        ['rule_user_field', 'rule_user', '[[m:135]]']], 'rules')
    w(f'<p>{f("rules_forbidden")} <code class="chars">{FORBIDDEN}</code></p>')
    paras('rules_examples', 'rules_pad', 'rules_long')
    w('</section>')

    # Writing
    w(f'<section id="writing"><h2>{f("sec_write")}</h2>')
    paras('write1')
    bullets('write_none', 'write_restart', 'write_now', 'write_both')
    paras('write_cancel', 'write_after')
    w('</section>')

    # Messages
    w(f'<section id="messages"><h2>{f("sec_msgs")}</h2>')
    paras('msgs1')
    table(['col_message', 'col_todo'], [
        ['[[m:118]]', 'msg118'], ['[[m:121]]', 'msg121'], ['[[m:122]]', 'msg122'],
        ['[[m:120]]', 'msg120'], ['[[m:138]]', 'msg138']], 'messages')
    w('</section>')

    # Demo
    w(f'<section id="demo"><h2>{f("sec_demo")}</h2>')
    paras('demo1', 'demo2')
    w('<pre><code>harrier --demo</code></pre>')
    w('</section>')

    # Network
    w(f'<section id="network"><h2>{f("sec_net")}</h2>')
    bullets('net_port', 'net_segment', 'net_ifaces', 'net_subnet', 'net_busy')
    paras('net_fw')
    w('<pre><code>sudo ufw allow 8097/udp\nsudo firewall-cmd --permanent --add-port=8097/udp &amp;&amp; sudo firewall-cmd --reload</code></pre>')
    paras('net_fw_name')
    w('<pre><code>sudo ufw allow harrier\nsudo firewall-cmd --permanent --add-service=harrier &amp;&amp; sudo firewall-cmd --reload</code></pre>')
    paras('net_fw_hint')
    w('</section>')

    # Security
    w(f'<section id="security" class="warning"><h2>{f("sec_sec")}</h2>')
    paras('sec1', 'sec2')
    w('</section>')

    w('</main>')
    w(f'<footer><p>{f("footer")}</p></footer>')
    w('</body>')
    w('</html>')
    return '\n'.join(L) + '\n'

def index():
    L = ['<!DOCTYPE html>', '<html lang="en">', '<head>', '<meta charset="utf-8">',
         '<meta name="viewport" content="width=device-width, initial-scale=1">',
         '<title>Kestrel Help</title>', '<link rel="stylesheet" href="style.css">', '</head>', '<body>',
         '<main class="index">', '<h1>Kestrel</h1>', '<ul class="language-index">']
    for c in ORDER:
        T = importlib.import_module('lang.' + c).T
        lang = LANG_ATTR[c]
        L.append(f'<li lang="{lang}"><a hreflang="{lang}" href="{c}_harrier.html">{NATIVE[c]}</a>'
                 f' <span class="subtitle">{fill(T["title"], load(c))}</span></li>')
    L += ['</ul>', '</main>', '</body>', '</html>']
    return '\n'.join(L) + '\n'

if __name__ == '__main__':
    out = sys.argv[1]
    codes = sys.argv[2:] or ORDER
    for c in codes:
        with open(os.path.join(out, c + '_harrier.html'), 'w', encoding='utf-8') as fh:
            fh.write(page(c))
    if not sys.argv[2:]:
        with open(os.path.join(out, 'harrier.html'), 'w', encoding='utf-8') as fh:
            fh.write(index())
