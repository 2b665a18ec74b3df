<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>kv::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Kervandal</translation>
    </message>
    <message>
        <source>GNU GPL 第3版以降</source>
        <translation>GNU GPL 3 or later</translation>
    </message>
</context>
<context>
    <name>kv::GameWindow</name>
    <message>
        <source>左：ヘルプ、右：バージョン情報</source>
        <translation>Left click: help, right click: about</translation>
    </message>
    <message>
        <source>Kervandal - replay</source>
        <translation>Kervandal - replay</translation>
    </message>
    <message>
        <source>ゲームを始めます</source>
        <translation>Start a game</translation>
    </message>
</context>
<context>
    <name>kv::HallOfFameWindow</name>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>戦車</source>
        <translation>Tanks</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>遊んだ回数</source>
        <translation>Rounds played</translation>
    </message>
    <message>
        <source>クリアしたステージ</source>
        <translation>Stages cleared</translation>
    </message>
    <message>
        <source>遊んだ時間</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>殿堂</source>
        <translation>Hall of fame</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the locale code of the dates</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>最近のスコア</source>
        <translation>Recent scores</translation>
    </message>
    <message>
        <source>観る</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>消去…</source>
        <translation>Clear…</translation>
    </message>
    <message>
        <source>名前変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>記録を再生して確かめています</source>
        <translation>Replaying the recording to check it</translation>
    </message>
    <message>
        <source>記録を再生するとこの結果になります</source>
        <translation>Replaying the recording gives this result</translation>
    </message>
    <message>
        <source>記録を再生してもこの結果になりません</source>
        <translation>Replaying the recording does not give this result</translation>
    </message>
    <message>
        <source>記録を保存</source>
        <translation>Save the recording</translation>
    </message>
    <message>
        <source>Kervandal の記録 (*.sim)</source>
        <translation>Kervandal recordings (*.sim)</translation>
    </message>
    <message>
        <source>殿堂の記録と成績をすべて消去しますか？</source>
        <translation>Clear every entry and all the statistics from the hall of fame?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>kv::HelpText</name>
    <message>
        <source>戦場において橋は補給路の要であり、同時に格好の攻撃目標でもある。このゲームでは、その橋を戦車で何度でも渡り切るのだ。</source>
        <translation>On the battlefield, a bridge is the lifeline of the supply route, and just as much a prime target for attack. In this game you take tanks across such a bridge, again and again.</translation>
    </message>
    <message>
        <source>戦車は画面の下中央に現れる。↑キーで画面上の対岸へ向かって進め。橋の上では敵の砲弾が右から左から飛んでくる。→キー、←キー、↓キーでかわしながら、前進を続けろ。</source>
        <translation>Your tank appears at the bottom centre of the screen. Use ↑ to drive towards the far bank at the top of the screen. On the bridge, enemy shells fly in from the right and from the left: dodge them with →, ← and ↓, and keep moving forward.</translation>
    </message>
    <message>
        <source>戦車は頑丈だ。砲弾を受けても壊れはしないが、弾が飛んできた側から押されてよろめく。</source>
        <translation>Tanks are tough: a shell hit won&apos;t destroy yours, but it knocks the tank staggering away from the side the shell came from.</translation>
    </message>
    <message>
        <source>橋から落ちた戦車は、もう助からない。</source>
        <translation>A tank that falls off the bridge is lost for good.</translation>
    </message>
    <message>
        <source>戦車が無事に対岸へ着けば、次の戦車が画面の下に現れる。同じように渡り切らせろ。</source>
        <translation>Once a tank reaches the far bank safely, the next one appears at the bottom of the screen. Take it across the same way.</translation>
    </message>
    <message>
        <source>対岸のその場所にすでに別の戦車が停まっていれば、渡り切ることはできない。空いている場所へ入れてやれ。</source>
        <translation>If another tank is already parked at that spot on the far bank, your tank can&apos;t complete the crossing. Bring it into a free space.</translation>
    </message>
    <message>
        <source>5台の戦車が渡り切ると、ステージが上がる。最初のステージは1だ。ステージ数は画面の右上に表示される。</source>
        <translation>Once 5 tanks have made it across, you go up a stage. You start at stage 1, and the stage number is shown at the top right of the screen.</translation>
    </message>
    <message>
        <source>ステージが上がるごとに砲弾は速くなり、それに応じて、弾を受けた戦車のよろめきも大きくなる。橋から落ちる危険はますます高まる。</source>
        <translation>With every stage the shells fly faster, and a tank that is hit staggers further to match, so falling off the bridge becomes ever more likely.</translation>
    </message>
    <message>
        <source>第1ステージの得点は、渡り切った戦車1台につき10点、川に落ちた戦車1台につき5点の減点、砲弾を1発受けるごとに1点の減点だ。第1ステージで取れるのは最高50点。</source>
        <translation>In stage 1 you score 10 points for each tank that makes it across, lose 5 points for each tank that falls into the river, and lose 1 point for every shell that hits you. The most you can score in stage 1 is 50 points.</translation>
    </message>
    <message>
        <source>第2ステージではそれぞれの点数が2倍、第3ステージでは3倍になる。</source>
        <translation>In stage 2 each of these amounts is doubled, and in stage 3 tripled.</translation>
    </message>
    <message>
        <source>つまり得点は、渡り切った台数×ステージ×10から、落ちた台数×ステージ×5と、被弾数×ステージ×1を引いたものだ。</source>
        <translation>So your score is tanks across × stage × 10, minus tanks fallen × stage × 5, minus shell hits × stage × 1.</translation>
    </message>
    <message>
        <source>得点がマイナス5点を下回ると、ゲームオーバーだ。</source>
        <translation>If your score drops below minus 5 points, the game is over.</translation>
    </message>
    <message>
        <source>ハイスコアはステージをクリアした時に記録される。次のステージで得点が下がっても、ゲームオーバーになっても、記録は残る。</source>
        <translation>The high score is recorded when you clear a stage, so it stays on record even if your score drops in the next stage or the game ends.</translation>
    </message>
    <message>
        <source>キー操作：P キーか Pause キーで一時停止、もう一度押すと再開。ほかのプログラムに移ったり最小化したりしても一時停止する（設定で変えられる）。パッドの Start はゲーム中なら一時停止と再開、そうでなければ START。ゲームの途中で新しく始めるには Ctrl+N か F2。F1 でこのヘルプ、Shift+F1 でバージョン情報、Esc でこの画面を閉じる。M キーでベルの音を消し、もう一度押すと戻る。Ctrl+, かパッドの Back で設定：戦車を動かすキーもほかのキーも選べる。Ctrl+H かパッドの右スティックの押し込みで殿堂（最高の十ラウンド）。選んだラウンドはゲーム画面で観られる：→ キーか F キーを押している間は速く、Esc かパッドの B か Start で戻る。Ctrl+Q で終了。</source>
        <translation>Keys: P or Pause pauses the game, and pressed again resumes it. The game also pauses when you switch to another program or minimise it (Preferences can change that). On a pad, Start pauses and resumes during a game, and is START otherwise. To start over during a game, press Ctrl+N or F2. F1 opens this help, Shift+F1 the About window, Esc closes this window. M silences the bell, and pressed again brings it back. Ctrl+, or Back on a pad opens Preferences, where you can choose the keys that drive the tank and every other key. Ctrl+H, or a click of the right stick on a pad, opens the hall of fame (the ten best rounds); a round chosen there plays in the game window: faster while → or F is held, and Esc, or B or Start on a pad, goes back. Ctrl+Q quits.</translation>
    </message>
</context>
<context>
    <name>kv::HelpWindow</name>
    <message>
        <source>設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>キーや音などの設定を開きます</source>
        <translation>Opens the preferences: keys, sound and more</translation>
    </message>
</context>
<context>
    <name>kv::PauseOverlay</name>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>P キーかパッドの Start で再開</source>
        <translation>Press P or the pad&apos;s Start to resume</translation>
    </message>
</context>
<context>
    <name>kv::PreferencesWindow</name>
    <message>
        <source>← 左</source>
        <translation>← Left</translation>
    </message>
    <message>
        <source>↑ 上</source>
        <translation>↑ Up</translation>
    </message>
    <message>
        <source>→ 右</source>
        <translation>→ Right</translation>
    </message>
    <message>
        <source>↓ 下</source>
        <translation>↓ Down</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>START（新しいゲーム）</source>
        <translation>START (new game)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>Hall of fame</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>全画面で遊ぶ</source>
        <translation>Play full screen</translation>
    </message>
    <message>
        <source>ウィンドウの倍率</source>
        <translation>Window scale</translation>
    </message>
    <message>
        <source>ベルのオン・オフ</source>
        <translation>Bell on/off</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>ベルを鳴らす</source>
        <translation>Ring the bell</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ほかのプログラムに切り替えたら一時停止する</source>
        <translation>Pause when another program takes the focus</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>デスクトップの言語</source>
        <translation>The desktop’s language</translation>
    </message>
    <message>
        <source>言語は次にゲームを起動したときに切り替わります</source>
        <translation>A new language applies the next time the game starts.</translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
こちらに移しますか？</source>
        <translation>“%1” is the key of “%2”.
Move it here?</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
「%2」には代わりに「%3」を割り当てますか？</source>
        <translation>“%1” is the key of “%2”.
Give “%2” the key “%3” in exchange?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>「%1」にはキーが少なくとも1つ必要です</source>
        <translation>“%1” needs at least one key.</translation>
    </message>
</context>
<context>
    <name>kv::TitleScreen</name>
    <message>
        <source>冷酷な戦場においては</source>
        <translation>In cruel war, bridges</translation>
    </message>
    <message>
        <source>橋は格好の標的</source>
        <translation>are easy prey.</translation>
    </message>
    <message>
        <source>戦車で駆け抜けろ、全速力で駆け抜けろ</source>
        <translation>Race your tank across, flat out!</translation>
    </message>
    <message>
        <source>ゲーム画面に切り替えます</source>
        <translation>Switch to the game window</translation>
    </message>
    <message>
        <source>ヘルプ画面を表示します</source>
        <translation>Show the help</translation>
    </message>
</context>
</TS>
