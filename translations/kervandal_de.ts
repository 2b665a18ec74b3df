<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>kv::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Über Kervandal</translation>
    </message>
    <message>
        <source>GNU GPL 第3版以降</source>
        <translation>GNU GPL 3 oder später</translation>
    </message>
</context>
<context>
    <name>kv::GameWindow</name>
    <message>
        <source>左：ヘルプ、右：バージョン情報</source>
        <translation>Linksklick: Hilfe, Rechtsklick: Über Kervandal</translation>
    </message>
    <message>
        <source>Kervandal - replay</source>
        <translation>Kervandal – Wiedergabe</translation>
    </message>
    <message>
        <source>ゲームを始めます</source>
        <translation>Ein Spiel beginnen</translation>
    </message>
</context>
<context>
    <name>kv::HallOfFameWindow</name>
    <message>
        <source>順位</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>戦車</source>
        <translation>Panzer</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>遊んだ回数</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>クリアしたステージ</source>
        <translation>Geschaffte Level</translation>
    </message>
    <message>
        <source>遊んだ時間</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>殿堂</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the locale code of the dates</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>最近のスコア</source>
        <translation>Letzte Ergebnisse</translation>
    </message>
    <message>
        <source>観る</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>消去…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>名前変更</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>記録を再生して確かめています</source>
        <translation>Die Aufzeichnung wird zur Prüfung abgespielt</translation>
    </message>
    <message>
        <source>記録を再生するとこの結果になります</source>
        <translation>Die Aufzeichnung ergibt beim Abspielen dieses Ergebnis</translation>
    </message>
    <message>
        <source>記録を再生してもこの結果になりません</source>
        <translation>Die Aufzeichnung ergibt beim Abspielen nicht dieses Ergebnis</translation>
    </message>
    <message>
        <source>記録を保存</source>
        <translation>Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>Kervandal の記録 (*.sim)</source>
        <translation>Kervandal-Aufzeichnungen (*.sim)</translation>
    </message>
    <message>
        <source>殿堂の記録と成績をすべて消去しますか？</source>
        <translation>Alle Einträge und die ganze Statistik der Bestenliste löschen?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>kv::HelpText</name>
    <message>
        <source>戦場において橋は補給路の要であり、同時に格好の攻撃目標でもある。このゲームでは、その橋を戦車で何度でも渡り切るのだ。</source>
        <translation>Auf dem Schlachtfeld ist eine Brücke die Lebensader des Nachschubs und zugleich ein ideales Angriffsziel. In diesem Spiel bringst du Panzer über eine solche Brücke, wieder und wieder.</translation>
    </message>
    <message>
        <source>戦車は画面の下中央に現れる。↑キーで画面上の対岸へ向かって進め。橋の上では敵の砲弾が右から左から飛んでくる。→キー、←キー、↓キーでかわしながら、前進を続けろ。</source>
        <translation>Dein Panzer erscheint unten in der Mitte des Bildschirms. Fahre mit ↑ auf das andere Ufer am oberen Bildschirmrand zu. Auf der Brücke fliegen feindliche Granaten von rechts und von links heran: Weiche ihnen mit →, ← und ↓ aus und fahre immer weiter vorwärts.</translation>
    </message>
    <message>
        <source>戦車は頑丈だ。砲弾を受けても壊れはしないが、弾が飛んできた側から押されてよろめく。</source>
        <translation>Panzer sind robust: Ein Treffer zerstört deinen Panzer nicht, aber er wird von der Seite, aus der die Granate kam, weggestoßen und gerät ins Schlingern.</translation>
    </message>
    <message>
        <source>橋から落ちた戦車は、もう助からない。</source>
        <translation>Ein Panzer, der von der Brücke stürzt, ist endgültig verloren.</translation>
    </message>
    <message>
        <source>戦車が無事に対岸へ着けば、次の戦車が画面の下に現れる。同じように渡り切らせろ。</source>
        <translation>Erreicht ein Panzer sicher das andere Ufer, erscheint der nächste unten im Bild. Bring ihn genauso hinüber.</translation>
    </message>
    <message>
        <source>対岸のその場所にすでに別の戦車が停まっていれば、渡り切ることはできない。空いている場所へ入れてやれ。</source>
        <translation>Steht an dieser Stelle des anderen Ufers schon ein Panzer, kann deiner die Überfahrt nicht abschließen. Lenke ihn auf einen freien Platz.</translation>
    </message>
    <message>
        <source>5台の戦車が渡り切ると、ステージが上がる。最初のステージは1だ。ステージ数は画面の右上に表示される。</source>
        <translation>Sobald 5&#xa0;Panzer es hinübergeschafft haben, geht es ins nächste Level. Du beginnst in Level&#xa0;1; die Nummer des Levels steht oben rechts im Bild.</translation>
    </message>
    <message>
        <source>ステージが上がるごとに砲弾は速くなり、それに応じて、弾を受けた戦車のよろめきも大きくなる。橋から落ちる危険はますます高まる。</source>
        <translation>Mit jedem Level fliegen die Granaten schneller, und ein getroffener Panzer schlingert entsprechend stärker. Die Gefahr, von der Brücke zu stürzen, wird immer größer.</translation>
    </message>
    <message>
        <source>第1ステージの得点は、渡り切った戦車1台につき10点、川に落ちた戦車1台につき5点の減点、砲弾を1発受けるごとに1点の減点だ。第1ステージで取れるのは最高50点。</source>
        <translation>In Level&#xa0;1 bringt jeder Panzer, der hinüberkommt, 10&#xa0;Punkte; jeder, der in den Fluss stürzt, kostet 5&#xa0;Punkte, und jeder Granattreffer 1&#xa0;Punkt. Höchstens 50&#xa0;Punkte sind in Level&#xa0;1 zu holen.</translation>
    </message>
    <message>
        <source>第2ステージではそれぞれの点数が2倍、第3ステージでは3倍になる。</source>
        <translation>In Level&#xa0;2 zählen all diese Werte doppelt, in Level&#xa0;3 dreifach.</translation>
    </message>
    <message>
        <source>つまり得点は、渡り切った台数×ステージ×10から、落ちた台数×ステージ×5と、被弾数×ステージ×1を引いたものだ。</source>
        <translation>Die Punkte sind also: hinübergebrachte Panzer × Level × 10, minus abgestürzte Panzer × Level × 5, minus Treffer × Level × 1.</translation>
    </message>
    <message>
        <source>得点がマイナス5点を下回ると、ゲームオーバーだ。</source>
        <translation>Fällt dein Punktestand unter minus&#xa0;5&#xa0;Punkte, ist das Spiel vorbei.</translation>
    </message>
    <message>
        <source>ハイスコアはステージをクリアした時に記録される。次のステージで得点が下がっても、ゲームオーバーになっても、記録は残る。</source>
        <translation>Der Highscore wird gespeichert, sobald du ein Level schaffst. Er bleibt erhalten, auch wenn deine Punkte im nächsten Level sinken oder das Spiel endet.</translation>
    </message>
    <message>
        <source>キー操作：P キーか Pause キーで一時停止、もう一度押すと再開。ほかのプログラムに移ったり最小化したりしても一時停止する（設定で変えられる）。パッドの Start はゲーム中なら一時停止と再開、そうでなければ START。ゲームの途中で新しく始めるには Ctrl+N か F2。F1 でこのヘルプ、Shift+F1 でバージョン情報、Esc でこの画面を閉じる。M キーでベルの音を消し、もう一度押すと戻る。Ctrl+, かパッドの Back で設定：戦車を動かすキーもほかのキーも選べる。Ctrl+H かパッドの右スティックの押し込みで殿堂（最高の十ラウンド）。選んだラウンドはゲーム画面で観られる：→ キーか F キーを押している間は速く、Esc かパッドの B か Start で戻る。Ctrl+Q で終了。</source>
        <translation>Tasten: P oder Pause hält das Spiel an, ein erneuter Druck setzt es fort. Das Spiel hält auch an, wenn du zu einem anderen Programm wechselst oder das Fenster minimierst (das lässt sich in den Einstellungen ändern). Auf dem Gamepad hält Start während eines Spiels an und setzt es fort, sonst wirkt es wie START. Um mitten im Spiel neu anzufangen, drücke Strg+N oder F2. F1 öffnet diese Hilfe, Umschalt+F1 das Fenster »Über Kervandal«, Esc schließt dieses Fenster. M schaltet den Signalton stumm, ein erneuter Druck schaltet ihn wieder ein. Strg+, oder Back auf dem Gamepad öffnet die Einstellungen, in denen du die Tasten zum Steuern des Panzers und alle anderen Tasten wählen kannst. Strg+H oder ein Druck auf den rechten Stick des Gamepads öffnet die Bestenliste (die zehn besten Runden); eine dort gewählte Runde läuft im Spielfenster ab: schneller, solange → oder F gedrückt ist, und Esc oder B oder Start auf dem Gamepad kehrt zurück. Strg+Q beendet das Spiel.</translation>
    </message>
</context>
<context>
    <name>kv::HelpWindow</name>
    <message>
        <source>設定</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>キーや音などの設定を開きます</source>
        <translation>Einstellungen für Tasten, Ton und mehr öffnen</translation>
    </message>
</context>
<context>
    <name>kv::PauseOverlay</name>
    <message>
        <source>一時停止中</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>P キーかパッドの Start で再開</source>
        <translation>Weiter mit P oder Start auf dem Gamepad</translation>
    </message>
</context>
<context>
    <name>kv::PreferencesWindow</name>
    <message>
        <source>← 左</source>
        <translation>← Links</translation>
    </message>
    <message>
        <source>↑ 上</source>
        <translation>↑ Hoch</translation>
    </message>
    <message>
        <source>→ 右</source>
        <translation>→ Rechts</translation>
    </message>
    <message>
        <source>↓ 下</source>
        <translation>↓ Runter</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>START（新しいゲーム）</source>
        <translation>START (neues Spiel)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Über Kervandal</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>全画面で遊ぶ</source>
        <translation>Im Vollbild spielen</translation>
    </message>
    <message>
        <source>ウィンドウの倍率</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>ベルのオン・オフ</source>
        <translation>Signalton an/aus</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>ベルを鳴らす</source>
        <translation>Signalton abspielen</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>ほかのプログラムに切り替えたら一時停止する</source>
        <translation>Pause beim Wechsel zu einem anderen Programm</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>デスクトップの言語</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>言語は次にゲームを起動したときに切り替わります</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
こちらに移しますか？</source>
        <translation>»%1« gehört schon zu »%2«.
Hierher verschieben?</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
「%2」には代わりに「%3」を割り当てますか？</source>
        <translation>»%1« gehört schon zu »%2«.
Soll »%2« dafür »%3« bekommen?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>「%1」にはキーが少なくとも1つ必要です</source>
        <translation>»%1« braucht mindestens eine Taste.</translation>
    </message>
</context>
<context>
    <name>kv::TitleScreen</name>
    <message>
        <source>冷酷な戦場においては</source>
        <translation>Brücken im Krieg:</translation>
    </message>
    <message>
        <source>橋は格好の標的</source>
        <translation>leichte Beute.</translation>
    </message>
    <message>
        <source>戦車で駆け抜けろ、全速力で駆け抜けろ</source>
        <translation>Mit dem Panzer durch, mit Vollgas!</translation>
    </message>
    <message>
        <source>ゲーム画面に切り替えます</source>
        <translation>Zum Spielfenster wechseln</translation>
    </message>
    <message>
        <source>ヘルプ画面を表示します</source>
        <translation>Hilfe anzeigen</translation>
    </message>
</context>
</TS>
