// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window's text: thirteen paragraphs, each on a line of its own,
// then, after an empty line, the keys of the windows, then a few empty lines.
// The paragraphs here are the game's original Japanese; the translation gives
// them paragraph for paragraph.

#include <QString>
#include <QtGlobal>
#include <array>

namespace kv {

inline constexpr std::array<const char*, 13> kHelpParagraphs{
    QT_TRANSLATE_NOOP("kv::HelpText",
                      "戦場において橋は補給路の要であり、同時に格好の攻撃目標でもある。"
                      "このゲームでは、その橋を戦車で何度でも渡り切るのだ。"),
    QT_TRANSLATE_NOOP(
        "kv::HelpText",
        "戦車は画面の下中央に現れる。↑キーで画面上の対岸へ向かって進め。"
        "橋の上では敵の砲弾が右から左から飛んでくる。→キー、←キー、↓キーでかわしながら、"
        "前進を続けろ。"),
    QT_TRANSLATE_NOOP(
        "kv::HelpText",
        "戦車は頑丈だ。砲弾を受けても壊れはしないが、弾が飛んできた側から押されてよろめく。"),
    QT_TRANSLATE_NOOP("kv::HelpText", "橋から落ちた戦車は、もう助からない。"),
    QT_TRANSLATE_NOOP(
        "kv::HelpText",
        "戦車が無事に対岸へ着けば、次の戦車が画面の下に現れる。同じように渡り切らせろ。"),
    QT_TRANSLATE_NOOP("kv::HelpText",
                      "対岸のその場所にすでに別の戦車が停まっていれば、渡り切ることはできない。"
                      "空いている場所へ入れてやれ。"),
    QT_TRANSLATE_NOOP("kv::HelpText",
                      "5台の戦車が渡り切ると、ステージが上がる。最初のステージは1だ。"
                      "ステージ数は画面の右上に表示される。"),
    QT_TRANSLATE_NOOP(
        "kv::HelpText",
        "ステージが上がるごとに砲弾は速くなり、それに応じて、弾を受けた戦車のよろめきも大きくなる。"
        "橋から落ちる危険はますます高まる。"),
    QT_TRANSLATE_NOOP(
        "kv::HelpText",
        "第1ステージの得点は、渡り切った戦車1台につき10点、川に落ちた戦車1台につき5点の減点、"
        "砲弾を1発受けるごとに1点の減点だ。第1ステージで取れるのは最高50点。"),
    QT_TRANSLATE_NOOP("kv::HelpText",
                      "第2ステージではそれぞれの点数が2倍、第3ステージでは3倍になる。"),
    QT_TRANSLATE_NOOP("kv::HelpText",
                      "つまり得点は、渡り切った台数×ステージ×10から、落ちた台数×ステージ×5と、"
                      "被弾数×ステージ×1を引いたものだ。"),
    QT_TRANSLATE_NOOP("kv::HelpText", "得点がマイナス5点を下回ると、ゲームオーバーだ。"),
    QT_TRANSLATE_NOOP(
        "kv::HelpText",
        "ハイスコアはステージをクリアした時に記録される。次のステージで得点が下がっても、"
        "ゲームオーバーになっても、記録は残る。"),
};

// Below the game's own text: how to pause and which keys open which window.
inline constexpr const char* kHelpKeysParagraph = QT_TRANSLATE_NOOP(
    "kv::HelpText",
    "キー操作：P キーか Pause キーで一時停止、もう一度押すと再開。ほかのプログラムに移ったり"
    "最小化したりしても一時停止する（設定で変えられる）。パッドの Start はゲーム中なら一時停止と"
    "再開、そうでなければ START。ゲームの途中で新しく始めるには Ctrl+N か F2。F1 でこのヘルプ、"
    "Shift+F1 でバージョン情報、Esc でこの画面を閉じる。M キーでベルの音を消し、もう一度押すと"
    "戻る。Ctrl+, かパッドの Back で設定：戦車を動かすキーもほかのキーも選べる。Ctrl+H かパッドの"
    "右スティックの押し込みで殿堂（最高の十ラウンド）。選んだラウンドはゲーム画面で観られる："
    "→ キーか F キーを押している間は速く、Esc かパッドの B か Start で戻る。Ctrl+Q で終了。");

// The whole help text, in the language the program runs in.
QString HelpText();

}  // namespace kv
