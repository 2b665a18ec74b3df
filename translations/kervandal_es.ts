<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>kv::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Acerca de Kervandal</translation>
    </message>
    <message>
        <source>GNU GPL 第3版以降</source>
        <translation>GNU GPL 3 o posterior</translation>
    </message>
</context>
<context>
    <name>kv::GameWindow</name>
    <message>
        <source>左：ヘルプ、右：バージョン情報</source>
        <translation>Clic izquierdo: ayuda; clic derecho: acerca de Kervandal</translation>
    </message>
    <message>
        <source>Kervandal - replay</source>
        <translation>Kervandal – repetición</translation>
    </message>
    <message>
        <source>ゲームを始めます</source>
        <translation>Empezar una partida</translation>
    </message>
</context>
<context>
    <name>kv::HallOfFameWindow</name>
    <message>
        <source>順位</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>戦車</source>
        <translation>Tanques</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>遊んだ回数</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>クリアしたステージ</source>
        <translation>Fases superadas</translation>
    </message>
    <message>
        <source>遊んだ時間</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>殿堂</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the locale code of the dates</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>最近のスコア</source>
        <translation>Puntuaciones recientes</translation>
    </message>
    <message>
        <source>観る</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>消去…</source>
        <translation>Borrar…</translation>
    </message>
    <message>
        <source>名前変更</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>記録を再生して確かめています</source>
        <translation>Comprobando al reproducir la grabación</translation>
    </message>
    <message>
        <source>記録を再生するとこの結果になります</source>
        <translation>La grabación reproducida da este resultado</translation>
    </message>
    <message>
        <source>記録を再生してもこの結果になりません</source>
        <translation>La grabación reproducida no da este resultado</translation>
    </message>
    <message>
        <source>記録を保存</source>
        <translation>Guardar la grabación</translation>
    </message>
    <message>
        <source>Kervandal の記録 (*.sim)</source>
        <translation>Grabaciones de Kervandal (*.sim)</translation>
    </message>
    <message>
        <source>殿堂の記録と成績をすべて消去しますか？</source>
        <translation>¿Borrar todas las entradas y todas las estadísticas de las mejores puntuaciones?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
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
        <translation>En el campo de batalla, un puente es la pieza clave de las rutas de suministro y, a la vez, un blanco perfecto. En este juego tienes que cruzar ese puente con tus tanques una y otra vez.</translation>
    </message>
    <message>
        <source>戦車は画面の下中央に現れる。↑キーで画面上の対岸へ向かって進め。橋の上では敵の砲弾が右から左から飛んでくる。→キー、←キー、↓キーでかわしながら、前進を続けろ。</source>
        <translation>Tu tanque aparece abajo, en el centro de la pantalla. Avanza con ↑ hacia la otra orilla, en la parte de arriba. Sobre el puente, los obuses enemigos llegan por la derecha y por la izquierda: esquívalos con →, ← y ↓ sin dejar de avanzar.</translation>
    </message>
    <message>
        <source>戦車は頑丈だ。砲弾を受けても壊れはしないが、弾が飛んできた側から押されてよろめく。</source>
        <translation>Los tanques son resistentes: un impacto no destruye el tuyo, pero lo empuja hacia el lado contrario al del disparo y lo hace tambalearse.</translation>
    </message>
    <message>
        <source>橋から落ちた戦車は、もう助からない。</source>
        <translation>Un tanque que cae del puente está perdido para siempre.</translation>
    </message>
    <message>
        <source>戦車が無事に対岸へ着けば、次の戦車が画面の下に現れる。同じように渡り切らせろ。</source>
        <translation>Cuando un tanque llega sano y salvo a la otra orilla, aparece el siguiente en la parte de abajo de la pantalla. Haz que cruce de la misma manera.</translation>
    </message>
    <message>
        <source>対岸のその場所にすでに別の戦車が停まっていれば、渡り切ることはできない。空いている場所へ入れてやれ。</source>
        <translation>Si en ese punto de la otra orilla ya hay otro tanque parado, el tuyo no puede terminar de cruzar. Llévalo a un hueco libre.</translation>
    </message>
    <message>
        <source>5台の戦車が渡り切ると、ステージが上がる。最初のステージは1だ。ステージ数は画面の右上に表示される。</source>
        <translation>Cuando 5&#xa0;tanques han cruzado, pasas a la fase siguiente. Empiezas en la fase&#xa0;1, y el número de fase aparece arriba a la derecha de la pantalla.</translation>
    </message>
    <message>
        <source>ステージが上がるごとに砲弾は速くなり、それに応じて、弾を受けた戦車のよろめきも大きくなる。橋から落ちる危険はますます高まる。</source>
        <translation>Con cada fase, los obuses vuelan más rápido y, en consecuencia, un tanque alcanzado se tambalea más. El riesgo de caer del puente es cada vez mayor.</translation>
    </message>
    <message>
        <source>第1ステージの得点は、渡り切った戦車1台につき10点、川に落ちた戦車1台につき5点の減点、砲弾を1発受けるごとに1点の減点だ。第1ステージで取れるのは最高50点。</source>
        <translation>En la fase&#xa0;1, cada tanque que cruza suma 10&#xa0;puntos, cada tanque que cae al río resta 5 y cada obús que te alcanza resta 1. Lo máximo que se puede conseguir en la fase&#xa0;1 son 50&#xa0;puntos.</translation>
    </message>
    <message>
        <source>第2ステージではそれぞれの点数が2倍、第3ステージでは3倍になる。</source>
        <translation>En la fase&#xa0;2 cada una de estas cantidades se duplica, y en la fase&#xa0;3 se triplica.</translation>
    </message>
    <message>
        <source>つまり得点は、渡り切った台数×ステージ×10から、落ちた台数×ステージ×5と、被弾数×ステージ×1を引いたものだ。</source>
        <translation>Es decir, tu puntuación es: tanques cruzados × fase × 10, menos tanques caídos × fase × 5, menos impactos × fase × 1.</translation>
    </message>
    <message>
        <source>得点がマイナス5点を下回ると、ゲームオーバーだ。</source>
        <translation>Si tu puntuación baja de menos&#xa0;5&#xa0;puntos, se acaba la partida.</translation>
    </message>
    <message>
        <source>ハイスコアはステージをクリアした時に記録される。次のステージで得点が下がっても、ゲームオーバーになっても、記録は残る。</source>
        <translation>La puntuación máxima se guarda al superar una fase, así que se conserva aunque tu puntuación baje en la fase siguiente o se acabe la partida.</translation>
    </message>
    <message>
        <source>キー操作：P キーか Pause キーで一時停止、もう一度押すと再開。ほかのプログラムに移ったり最小化したりしても一時停止する（設定で変えられる）。パッドの Start はゲーム中なら一時停止と再開、そうでなければ START。ゲームの途中で新しく始めるには Ctrl+N か F2。F1 でこのヘルプ、Shift+F1 でバージョン情報、Esc でこの画面を閉じる。M キーでベルの音を消し、もう一度押すと戻る。Ctrl+, かパッドの Back で設定：戦車を動かすキーもほかのキーも選べる。Ctrl+H かパッドの右スティックの押し込みで殿堂（最高の十ラウンド）。選んだラウンドはゲーム画面で観られる：→ キーか F キーを押している間は速く、Esc かパッドの B か Start で戻る。Ctrl+Q で終了。</source>
        <translation>Teclas: P o Pausa pone el juego en pausa y, al pulsarla otra vez, lo reanuda. El juego también se pausa si cambias a otro programa o lo minimizas (puedes cambiarlo en las preferencias). En un mando, Start pausa y reanuda durante una partida, y fuera de ella hace de START. Para empezar de nuevo en mitad de una partida, pulsa Ctrl+N o F2. F1 abre esta ayuda; Mayús+F1, la ventana «Acerca de»; Esc cierra esta ventana. M silencia el pitido y, al pulsarla otra vez, vuelve a activarlo. Ctrl+, o Back en el mando abre las preferencias, donde puedes elegir las teclas que mueven el tanque y todas las demás. Ctrl+H o un clic del stick derecho del mando abre las mejores puntuaciones (las diez mejores partidas); una partida elegida allí se reproduce en la ventana del juego: más rápido mientras mantienes pulsada → o F, y Esc, o B o Start en el mando, vuelve al juego. Ctrl+Q sale del juego.</translation>
    </message>
</context>
<context>
    <name>kv::HelpWindow</name>
    <message>
        <source>設定</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>キーや音などの設定を開きます</source>
        <translation>Abrir las preferencias (teclas, sonido, etc.)</translation>
    </message>
</context>
<context>
    <name>kv::PauseOverlay</name>
    <message>
        <source>一時停止中</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>P キーかパッドの Start で再開</source>
        <translation>Pulsa P o Start en el mando para continuar</translation>
    </message>
</context>
<context>
    <name>kv::PreferencesWindow</name>
    <message>
        <source>← 左</source>
        <translation>← Izquierda</translation>
    </message>
    <message>
        <source>↑ 上</source>
        <translation>↑ Arriba</translation>
    </message>
    <message>
        <source>→ 右</source>
        <translation>→ Derecha</translation>
    </message>
    <message>
        <source>↓ 下</source>
        <translation>↓ Abajo</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>START（新しいゲーム）</source>
        <translation>START (nueva partida)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Acerca de Kervandal</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>全画面で遊ぶ</source>
        <translation>Jugar a pantalla completa</translation>
    </message>
    <message>
        <source>ウィンドウの倍率</source>
        <translation>Escala de ventana</translation>
    </message>
    <message>
        <source>ベルのオン・オフ</source>
        <translation>Activar/silenciar pitido</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Restaurar valores iniciales</translation>
    </message>
    <message>
        <source>ベルを鳴らす</source>
        <translation>Emitir un pitido</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>ほかのプログラムに切り替えたら一時停止する</source>
        <translation>Pausar al cambiar a otro programa</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>デスクトップの言語</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>言語は次にゲームを起動したときに切り替わります</source>
        <translation>El nuevo idioma se aplicará la próxima vez que inicies el juego.</translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation>Pulsa una tecla</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
こちらに移しますか？</source>
        <translation>«%1» ya es la tecla de «%2».
¿Quieres moverla aquí?</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
「%2」には代わりに「%3」を割り当てますか？</source>
        <translation>«%1» ya es la tecla de «%2».
¿Quieres dar «%3» a «%2» a cambio?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>「%1」にはキーが少なくとも1つ必要です</source>
        <translation>«%1» necesita al menos una tecla.</translation>
    </message>
</context>
<context>
    <name>kv::TitleScreen</name>
    <message>
        <source>冷酷な戦場においては</source>
        <translation>En guerra, el puente</translation>
    </message>
    <message>
        <source>橋は格好の標的</source>
        <translation>es presa fácil.</translation>
    </message>
    <message>
        <source>戦車で駆け抜けろ、全速力で駆け抜けろ</source>
        <translation>¡Cruza con tu tanque, cruza a tope!</translation>
    </message>
    <message>
        <source>ゲーム画面に切り替えます</source>
        <translation>Cambiar a la ventana de juego</translation>
    </message>
    <message>
        <source>ヘルプ画面を表示します</source>
        <translation>Mostrar la ayuda</translation>
    </message>
</context>
</TS>
