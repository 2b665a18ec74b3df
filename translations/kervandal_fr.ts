<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>kv::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>À propos de Kervandal</translation>
    </message>
    <message>
        <source>GNU GPL 第3版以降</source>
        <translation>GNU GPL 3 ou suivante</translation>
    </message>
</context>
<context>
    <name>kv::GameWindow</name>
    <message>
        <source>左：ヘルプ、右：バージョン情報</source>
        <translation>Clic gauche&#xa0;: aide, clic droit&#xa0;: à propos</translation>
    </message>
    <message>
        <source>Kervandal - replay</source>
        <translation>Kervandal – rediffusion</translation>
    </message>
    <message>
        <source>ゲームを始めます</source>
        <translation>Commencer une partie</translation>
    </message>
</context>
<context>
    <name>kv::HallOfFameWindow</name>
    <message>
        <source>順位</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>戦車</source>
        <translation>Chars</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>遊んだ回数</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>クリアしたステージ</source>
        <translation>Niveaux réussis</translation>
    </message>
    <message>
        <source>遊んだ時間</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>殿堂</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the locale code of the dates</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>最近のスコア</source>
        <translation>Scores récents</translation>
    </message>
    <message>
        <source>観る</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>消去…</source>
        <translation>Effacer…</translation>
    </message>
    <message>
        <source>名前変更</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>記録を再生して確かめています</source>
        <translation>Vérification en rejouant l’enregistrement</translation>
    </message>
    <message>
        <source>記録を再生するとこの結果になります</source>
        <translation>L’enregistrement rejoué donne ce résultat</translation>
    </message>
    <message>
        <source>記録を再生してもこの結果になりません</source>
        <translation>L’enregistrement rejoué ne donne pas ce résultat</translation>
    </message>
    <message>
        <source>記録を保存</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Kervandal の記録 (*.sim)</source>
        <translation>Enregistrements Kervandal (*.sim)</translation>
    </message>
    <message>
        <source>殿堂の記録と成績をすべて消去しますか？</source>
        <translation>Effacer toutes les entrées et toutes les statistiques des meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>kv::HelpText</name>
    <message>
        <source>戦場において橋は補給路の要であり、同時に格好の攻撃目標でもある。このゲームでは、その橋を戦車で何度でも渡り切るのだ。</source>
        <translation>Sur le champ de bataille, un pont est le point vital des lignes de ravitaillement, et tout autant une cible de choix. Dans ce jeu, vous faites traverser un tel pont à vos chars, encore et encore.</translation>
    </message>
    <message>
        <source>戦車は画面の下中央に現れる。↑キーで画面上の対岸へ向かって進め。橋の上では敵の砲弾が右から左から飛んでくる。→キー、←キー、↓キーでかわしながら、前進を続けろ。</source>
        <translation>Votre char apparaît en bas de l’écran, au centre. Avancez avec ↑ vers l’autre rive, en haut de l’écran. Sur le pont, les obus ennemis arrivent de la droite comme de la gauche&#xa0;: esquivez-les avec →, ← et ↓, sans cesser d’avancer.</translation>
    </message>
    <message>
        <source>戦車は頑丈だ。砲弾を受けても壊れはしないが、弾が飛んできた側から押されてよろめく。</source>
        <translation>Les chars sont robustes&#xa0;: un obus ne détruit pas le vôtre, mais l’impact le repousse à l’opposé du tir et le fait vaciller.</translation>
    </message>
    <message>
        <source>橋から落ちた戦車は、もう助からない。</source>
        <translation>Un char qui tombe du pont est perdu pour de bon.</translation>
    </message>
    <message>
        <source>戦車が無事に対岸へ着けば、次の戦車が画面の下に現れる。同じように渡り切らせろ。</source>
        <translation>Dès qu’un char atteint l’autre rive sain et sauf, le suivant apparaît en bas de l’écran. Faites-le traverser de la même façon.</translation>
    </message>
    <message>
        <source>対岸のその場所にすでに別の戦車が停まっていれば、渡り切ることはできない。空いている場所へ入れてやれ。</source>
        <translation>Si un autre char occupe déjà cet endroit de l’autre rive, le vôtre ne peut pas achever la traversée. Amenez-le sur une place libre.</translation>
    </message>
    <message>
        <source>5台の戦車が渡り切ると、ステージが上がる。最初のステージは1だ。ステージ数は画面の右上に表示される。</source>
        <translation>Quand 5&#xa0;chars ont traversé, vous passez au niveau suivant. Vous commencez au niveau&#xa0;1, et le numéro du niveau s’affiche en haut à droite de l’écran.</translation>
    </message>
    <message>
        <source>ステージが上がるごとに砲弾は速くなり、それに応じて、弾を受けた戦車のよろめきも大きくなる。橋から落ちる危険はますます高まる。</source>
        <translation>À chaque niveau, les obus vont plus vite, et un char touché vacille d’autant plus. Le risque de tomber du pont ne cesse de grandir.</translation>
    </message>
    <message>
        <source>第1ステージの得点は、渡り切った戦車1台につき10点、川に落ちた戦車1台につき5点の減点、砲弾を1発受けるごとに1点の減点だ。第1ステージで取れるのは最高50点。</source>
        <translation>Au niveau&#xa0;1, chaque char qui traverse rapporte 10&#xa0;points, chaque char tombé dans la rivière en retire 5, et chaque obus reçu en retire 1. Au niveau&#xa0;1, le maximum est de 50&#xa0;points.</translation>
    </message>
    <message>
        <source>第2ステージではそれぞれの点数が2倍、第3ステージでは3倍になる。</source>
        <translation>Au niveau&#xa0;2, chacun de ces montants est doublé, et au niveau&#xa0;3, triplé.</translation>
    </message>
    <message>
        <source>つまり得点は、渡り切った台数×ステージ×10から、落ちた台数×ステージ×5と、被弾数×ステージ×1を引いたものだ。</source>
        <translation>Votre score est donc&#xa0;: chars passés × niveau × 10, moins chars tombés × niveau × 5, moins obus reçus × niveau × 1.</translation>
    </message>
    <message>
        <source>得点がマイナス5点を下回ると、ゲームオーバーだ。</source>
        <translation>Si votre score descend en dessous de moins&#xa0;5&#xa0;points, la partie est finie.</translation>
    </message>
    <message>
        <source>ハイスコアはステージをクリアした時に記録される。次のステージで得点が下がっても、ゲームオーバーになっても、記録は残る。</source>
        <translation>Le meilleur score est enregistré quand vous terminez un niveau&#xa0;: il reste acquis même si votre score baisse au niveau suivant ou si la partie se termine.</translation>
    </message>
    <message>
        <source>キー操作：P キーか Pause キーで一時停止、もう一度押すと再開。ほかのプログラムに移ったり最小化したりしても一時停止する（設定で変えられる）。パッドの Start はゲーム中なら一時停止と再開、そうでなければ START。ゲームの途中で新しく始めるには Ctrl+N か F2。F1 でこのヘルプ、Shift+F1 でバージョン情報、Esc でこの画面を閉じる。M キーでベルの音を消し、もう一度押すと戻る。Ctrl+, かパッドの Back で設定：戦車を動かすキーもほかのキーも選べる。Ctrl+H かパッドの右スティックの押し込みで殿堂（最高の十ラウンド）。選んだラウンドはゲーム画面で観られる：→ キーか F キーを押している間は速く、Esc かパッドの B か Start で戻る。Ctrl+Q で終了。</source>
        <translation>Touches&#xa0;: P ou Pause met le jeu en pause, une nouvelle pression le relance. Le jeu se met aussi en pause quand vous passez à un autre programme ou réduisez sa fenêtre (les préférences permettent de changer cela). Sur une manette, Start met en pause et relance pendant une partie, et sert de START sinon. Pour recommencer en cours de partie, appuyez sur Ctrl+N ou F2. F1 ouvre cette aide, Maj+F1 la fenêtre «&#xa0;À propos&#xa0;», Échap ferme cette fenêtre. M coupe le bip, une nouvelle pression le rétablit. Ctrl+, ou Back sur la manette ouvre les préférences, où vous pouvez choisir les touches qui dirigent le char et toutes les autres. Ctrl+H ou un clic du stick droit de la manette ouvre les meilleurs scores (les dix meilleures parties)&#xa0;; une partie choisie là se rejoue dans la fenêtre du jeu&#xa0;: plus vite tant que → ou F reste enfoncée, et Échap, ou B ou Start sur la manette, ramène au jeu. Ctrl+Q quitte le jeu.</translation>
    </message>
</context>
<context>
    <name>kv::HelpWindow</name>
    <message>
        <source>設定</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>キーや音などの設定を開きます</source>
        <translation>Ouvrir les préférences (touches, son, etc.)</translation>
    </message>
</context>
<context>
    <name>kv::PauseOverlay</name>
    <message>
        <source>一時停止中</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>P キーかパッドの Start で再開</source>
        <translation>Appuyez sur P ou sur Start de la manette pour reprendre</translation>
    </message>
</context>
<context>
    <name>kv::PreferencesWindow</name>
    <message>
        <source>← 左</source>
        <translation>← Gauche</translation>
    </message>
    <message>
        <source>↑ 上</source>
        <translation>↑ Haut</translation>
    </message>
    <message>
        <source>→ 右</source>
        <translation>→ Droite</translation>
    </message>
    <message>
        <source>↓ 下</source>
        <translation>↓ Bas</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>START（新しいゲーム）</source>
        <translation>START (nouvelle partie)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>全画面で遊ぶ</source>
        <translation>Jouer en plein écran</translation>
    </message>
    <message>
        <source>ウィンドウの倍率</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>ベルのオン・オフ</source>
        <translation>Activer/couper le bip</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>ベルを鳴らす</source>
        <translation>Émettre un bip</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ほかのプログラムに切り替えたら一時停止する</source>
        <translation>Mettre en pause quand vous passez à un autre programme</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>デスクトップの言語</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>言語は次にゲームを起動したときに切り替わります</source>
        <translation>La nouvelle langue s’appliquera au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
こちらに移しますか？</source>
        <translation>«&#xa0;%1&#xa0;» est déjà la touche de «&#xa0;%2&#xa0;».
La déplacer ici&#xa0;?</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
「%2」には代わりに「%3」を割り当てますか？</source>
        <translation>«&#xa0;%1&#xa0;» est déjà la touche de «&#xa0;%2&#xa0;».
Donner «&#xa0;%3&#xa0;» à «&#xa0;%2&#xa0;» en échange&#xa0;?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>「%1」にはキーが少なくとも1つ必要です</source>
        <translation>«&#xa0;%1&#xa0;» doit garder au moins une touche.</translation>
    </message>
</context>
<context>
    <name>kv::TitleScreen</name>
    <message>
        <source>冷酷な戦場においては</source>
        <translation>À la guerre, le pont</translation>
    </message>
    <message>
        <source>橋は格好の標的</source>
        <translation>est une cible.</translation>
    </message>
    <message>
        <source>戦車で駆け抜けろ、全速力で駆け抜けろ</source>
        <translation>Foncez en char, foncez à fond&#xa0;!</translation>
    </message>
    <message>
        <source>ゲーム画面に切り替えます</source>
        <translation>Passer à la fenêtre de jeu</translation>
    </message>
    <message>
        <source>ヘルプ画面を表示します</source>
        <translation>Afficher l’aide</translation>
    </message>
</context>
</TS>
