# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

import xml.etree.ElementTree as ET, os, re, sys, json
LANGS = {'eng':'english.ts','tc':'harrier_zh_TW.ts','sc':'harrier_zh_CN.ts','dan':'harrier_da.ts','dut':'harrier_nl.ts','fin':'harrier_fi.ts','fre':'harrier_fr.ts','ger':'harrier_de.ts','ita':'harrier_it.ts','jpn':'harrier_ja.ts','kor':'harrier_ko.ts','nor':'harrier_nb.ts','por':'harrier_pt.ts','rus':'harrier_ru.ts','spa':'harrier_es.ts','swe':'harrier_sv.ts'}
def strip(t):
    t = re.sub(r'\s*\(&.\)', '', t)   # CJK style "(&N)"
    t = t.replace('&&','\0').replace('&','').replace('\0','&')
    return t
def load(code):
    root = ET.parse(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'translations', LANGS[code])).getroot()
    d = {}
    for ctx in root.findall('context'):
        cn = ctx.find('name').text
        for m in ctx.findall('message'):
            src = m.find('source').text
            c = m.find('comment')
            key = c.text if (c is not None and cn=='StringTable') else cn+':'+strip(src)
            d[key] = strip(m.find('translation').text or '')
    return d
if __name__ == '__main__':
    for code in sys.argv[1:]:
        print('=====', code)
        for k,v in load(code).items(): print(k, '=>', v)
