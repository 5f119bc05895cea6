// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Help page choice.
#include "help_choice.h"

#include <cstdio>
#include <string_view>

namespace {

// name is compared exactly and case-sensitively with the locale name stripped of its codeset and
// modifier.
struct LocaleId
{
    std::string_view name; // language, or language_TERRITORY
    unsigned id;
};

// Windows locale identifiers of the locales a Linux desktop commonly runs in. A bare language
// stands for its primary territory.
constexpr LocaleId kLocaleIds[] = {
    {"af", 0x0436},    {"af_ZA", 0x0436}, {"ar", 0x0401},    {"ar_SA", 0x0401}, {"ar_EG", 0x0C01},
    {"bg", 0x0402},    {"bg_BG", 0x0402}, {"ca", 0x0403},    {"ca_ES", 0x0403}, {"cs", 0x0405},
    {"cs_CZ", 0x0405}, {"da", 0x0406},    {"da_DK", 0x0406}, {"de", 0x0407},    {"de_DE", 0x0407},
    {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007}, {"de_LI", 0x1407}, {"el", 0x0408},
    {"el_GR", 0x0408}, {"en", 0x0409},    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09},
    {"en_CA", 0x1009}, {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_IN", 0x4009},
    {"en_SG", 0x4809}, {"es", 0x0C0A},    {"es_ES", 0x0C0A}, {"es_MX", 0x080A}, {"es_AR", 0x2C0A},
    {"es_CO", 0x240A}, {"es_CL", 0x340A}, {"es_PE", 0x280A}, {"es_VE", 0x200A}, {"es_US", 0x540A},
    {"et", 0x0425},    {"et_EE", 0x0425}, {"eu", 0x042D},    {"eu_ES", 0x042D}, {"fa", 0x0429},
    {"fa_IR", 0x0429}, {"fi", 0x040B},    {"fi_FI", 0x040B}, {"fr", 0x040C},    {"fr_FR", 0x040C},
    {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C}, {"fr_LU", 0x140C}, {"gl", 0x0456},
    {"gl_ES", 0x0456}, {"he", 0x040D},    {"he_IL", 0x040D}, {"hi", 0x0439},    {"hi_IN", 0x0439},
    {"hr", 0x041A},    {"hr_HR", 0x041A}, {"hu", 0x040E},    {"hu_HU", 0x040E}, {"id", 0x0421},
    {"id_ID", 0x0421}, {"is", 0x040F},    {"is_IS", 0x040F}, {"it", 0x0410},    {"it_IT", 0x0410},
    {"it_CH", 0x0810}, {"ja", 0x0411},    {"ja_JP", 0x0411}, {"ko", 0x0412},    {"ko_KR", 0x0412},
    {"lt", 0x0427},    {"lt_LT", 0x0427}, {"lv", 0x0426},    {"lv_LV", 0x0426}, {"mk", 0x042F},
    {"mk_MK", 0x042F}, {"ms", 0x043E},    {"ms_MY", 0x043E}, {"nb", 0x0414},    {"nb_NO", 0x0414},
    {"nl", 0x0413},    {"nl_NL", 0x0413}, {"nl_BE", 0x0813}, {"nn", 0x0814},    {"nn_NO", 0x0814},
    {"no", 0x0414},    {"no_NO", 0x0414}, {"pl", 0x0415},    {"pl_PL", 0x0415}, {"pt", 0x0816},
    {"pt_PT", 0x0816}, {"pt_BR", 0x0416}, {"ro", 0x0418},    {"ro_RO", 0x0418}, {"ru", 0x0419},
    {"ru_RU", 0x0419}, {"sk", 0x041B},    {"sk_SK", 0x041B}, {"sl", 0x0424},    {"sl_SI", 0x0424},
    {"sq", 0x041C},    {"sq_AL", 0x041C}, {"sr", 0x0C1A},    {"sr_RS", 0x0C1A}, {"sv", 0x041D},
    {"sv_SE", 0x041D}, {"sv_FI", 0x081D}, {"th", 0x041E},    {"th_TH", 0x041E}, {"tr", 0x041F},
    {"tr_TR", 0x041F}, {"uk", 0x0422},    {"uk_UA", 0x0422}, {"vi", 0x042A},    {"vi_VN", 0x042A},
    {"zh", 0x0804},    {"zh_CN", 0x0804}, {"zh_SG", 0x1004}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04},
    {"zh_MO", 0x1404},
};

// locale is eight upper-case hexadecimal digits, the form WindowsLocaleCode returns.
struct HelpEntry
{
    std::string_view locale;
    std::string_view file;
};

// Compared in this order; the first equal entry wins.
constexpr HelpEntry kHelpFiles[] = {
    {"00000404", "tc_harrier.html"},  {"00000804", "sc_harrier.html"},
    {"00000406", "dan_harrier.html"}, {"00000413", "dut_harrier.html"},
    {"0000040B", "fin_harrier.html"}, {"0000040C", "fre_harrier.html"},
    {"00000407", "ger_harrier.html"}, {"00000410", "ita_harrier.html"},
    {"00000411", "jpn_harrier.html"}, {"00000412", "kor_harrier.html"},
    {"00000414", "nor_harrier.html"}, {"00000816", "por_harrier.html"},
    {"00000419", "rus_harrier.html"}, {"0000080A", "spa_harrier.html"},
    {"0000041D", "swe_harrier.html"},
};

} // namespace

std::string WindowsLocaleCode(const std::string& posixLocale)
{
    // "de_CH.UTF-8@euro" -> "de_CH"
    std::string name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    // Linear search where the first equal name wins; a bare language and its primary territory
    // share one identifier. "%08X" writes eight digits, which with the terminator fill the nine
    // bytes, e.g. "fr_FR.UTF-8" gives "0000040C".
    for (const LocaleId& entry : kLocaleIds) {
        if (entry.name == name) {
            char code[9];
            std::snprintf(code, sizeof code, "%08X", entry.id);
            return code;
        }
    }
    // An unknown territory of a known language gets the language's primary locale.
    const std::size_t underscore = name.find('_');
    // Recursion goes one level at most, since the language part has no underscore: "fr_XX.UTF-8"
    // misses, then "fr" gives "0000040C"; "C.UTF-8" becomes "C", which matches no entry and has no
    // underscore, so the result is empty.
    if (underscore != std::string::npos)
        return WindowsLocaleCode(name.substr(0, underscore));
    return {};
}

std::string MessagesLocale(const std::function<std::string(const char*)>& environment)
{
    // A variable that is set but empty counts as unset and the search goes on to the next; the
    // result is empty when none has a value.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = environment(variable);
        if (!value.empty())
            return value;
    }
    return {};
}

std::string HelpFileForLocale(const std::string& localeCode)
{
    // An empty or lower-case code matches no entry and gets the English page.
    for (const HelpEntry& entry : kHelpFiles) {
        if (entry.locale == localeCode)
            return std::string(entry.file);
    }
    return kEnglishHelpFile;
}

std::string HelpFilePath(const std::string& folder, const std::string& localeCode,
                         const std::function<bool(const std::string&)>& fileExists)
{
    std::string base = folder;
    // An empty folder adds no slash and yields a bare file name; a folder already ending in '/'
    // gets no second one.
    if (!base.empty() && base.back() != '/')
        base += '/';
    // Only the chosen file is checked; when the code already maps to English, the same path comes
    // back either way.
    const std::string chosen = base + HelpFileForLocale(localeCode);
    // The English file is not looked for in turn: the viewer reports a missing one itself.
    return fileExists(chosen) ? chosen : base + kEnglishHelpFile;
}
