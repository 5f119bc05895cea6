// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each language's copy of the templates: the English controls with that language's font, and
// more room where its texts need it.
#include "res/dialog_templates.h"

#include "res/resource_ids.h"
#include "res/template_positions.h"

#include <algorithm>

namespace {

// A control of one language's copy moved by (dx, dy) and grown by (dcx, dcy) dialog units.
struct Adjustment
{
    int index; // position in template order
    int dx;
    int dy;
    int dcx;
    int dcy;
};

struct Variant
{
    int number;
    std::vector<Language> languages;
    std::vector<Adjustment> adjustments;
};

std::vector<Adjustment> widen(std::initializer_list<int> indexes, int dcx)
{
    std::vector<Adjustment> out;
    for (const int index : indexes) {
        out.push_back({index, 0, 0, dcx, 0});
    }
    return out;
}

// Moves controls right by `dx` and takes the same from their width, so their right edges stay.
std::vector<Adjustment> narrowFromLeft(std::initializer_list<int> indexes, int dx)
{
    std::vector<Adjustment> out;
    for (const int index : indexes) {
        out.push_back({index, dx, 0, -dx, 0});
    }
    return out;
}

std::vector<Adjustment> move(std::initializer_list<int> indexes, int dx)
{
    std::vector<Adjustment> out;
    for (const int index : indexes) {
        out.push_back({index, dx, 0, 0, 0});
    }
    return out;
}

std::vector<Adjustment> join(std::initializer_list<std::vector<Adjustment>> parts)
{
    std::vector<Adjustment> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

const std::vector<Variant>& variants()
{
    using namespace t130;
    namespace g = t138;
    static const std::vector<Variant> table = {
        // "Masque sous-réseau", "Máscara de sub-rede": the address labels of the TCP/IP box
        // grow, and the address controls make room.
        {IDD_SERVER_CONFIG,
         {Language::French, Language::Portuguese},
         join({widen({AddressLabel, MaskLabel, GatewayLabel}, 9),
               move({Address, Mask, Gateway}, 6)})},
        {IDD_SERVER_CONFIG, {Language::Spanish}, widen({AddressLabel, MaskLabel, GatewayLabel}, 2)},
        // "날짜(D) (mm/dd/yyyy)": the clock label grows, the fields beside it move right.
        {IDD_SERVER_CONFIG,
         {Language::Korean},
         join({widen({NameLabel, DateLabel, TimeLabel}, 4),
               move({Name, Month, Day, Year, Hour, Minute, Second, Slash1, Slash2, Colon1, Colon2},
                    3)})},
        // "日付(D) (mm/dd/yyyy)", "날짜(D) (mm/dd/yyyy)": as in template 130, and the name field
        // keeps its right edge inside the System box.
        {IDD_GATEWAY_CONFIG,
         {Language::Japanese, Language::Korean},
         join({widen({g::NameLabel, g::DateLabel, g::TimeLabel}, 5),
               move({g::Month, g::Day, g::Year, g::Hour, g::Minute, g::Second, g::Slash1, g::Slash2,
                     g::Colon1, g::Colon2},
                    3),
               narrowFromLeft({g::Name}, 3)})},
        // Long WAN labels ("Masque sous-réseau", "Palvelimen IP-osoite", "サーバー IP アドレス"):
        // the labels grow, the controls beside them start further right and keep their right
        // edges.
        {IDD_GATEWAY_CONFIG,
         {Language::Finnish, Language::French, Language::Japanese, Language::Portuguese},
         join({widen({g::WanAddressLabel, g::WanMaskLabel, g::WanGatewayLabel, g::PppoeUserLabel,
                      g::PppoePasswordLabel, g::PptpUserLabel, g::PptpPasswordLabel,
                      g::PptpServerLabel},
                     9),
               narrowFromLeft({g::WanAddress, g::WanMask, g::WanGateway, g::PppoeUser,
                               g::PppoePassword, g::PptpUser, g::PptpPassword, g::PptpServer},
                              6)})},
        {IDD_GATEWAY_CONFIG,
         {Language::Spanish, Language::Swedish},
         widen({g::WanAddressLabel, g::WanMaskLabel, g::WanGatewayLabel, g::PppoeUserLabel,
                g::PppoePasswordLabel, g::PptpUserLabel, g::PptpPasswordLabel, g::PptpServerLabel},
               2)},
        // Long LAN labels ("Статический IP-адрес", "Masque sous-réseau").
        {IDD_GATEWAY_CONFIG,
         {Language::Russian, Language::French, Language::Portuguese, Language::Spanish},
         widen({g::LanAddressLabel, g::LanMaskLabel, g::LanGatewayLabel}, 14)},
    };
    return table;
}

FontChoice fontOf(int number, Language language)
{
    switch (language) {
    case Language::ChineseTraditional:
        return {"細明體", 9};
    case Language::ChineseSimplified:
        return {"宋体", 9};
    case Language::Japanese:
        if (number == IDD_GATEWAY_CONFIG) {
            return {"MS Sans Serif", 8};
        }
        return {"ＭＳ Ｐゴシック", number == IDD_ABOUTBOX ? 8 : 9};
    default:
        return {"MS Sans Serif", 8};
    }
}

} // namespace

std::optional<DialogTemplate> LoadDialogTemplate(int number, Language language)
{
    const DialogTemplate* english = FindEnglishTemplate(number);
    if (english == nullptr) {
        return std::nullopt;
    }
    DialogTemplate copy = *english;
    copy.font = fontOf(number, language);
    for (const Variant& variant : variants()) {
        if (variant.number != number ||
            std::find(variant.languages.begin(), variant.languages.end(), language) ==
                variant.languages.end()) {
            continue;
        }
        for (const Adjustment& change : variant.adjustments) {
            DialogRect& rect = copy.controls.at(static_cast<std::size_t>(change.index)).rect;
            rect.x += change.dx;
            rect.y += change.dy;
            rect.cx += change.dcx;
            rect.cy += change.dcy;
        }
    }
    // The Japanese storage-server dialog lets the clock fields take any character, so digits
    // typed through an input method are not refused.
    if (language == Language::Japanese && number == IDD_SERVER_CONFIG) {
        for (ControlTemplate& control : copy.controls) {
            if (control.id >= IDC_MONTH && control.id <= IDC_SECOND) {
                control.style &= ~kDigitsOnly;
            }
        }
    }
    return copy;
}
