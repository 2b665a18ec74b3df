<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
<context>
    <name>kv::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Об игре Kervandal</translation>
    </message>
    <message>
        <source>GNU GPL 第3版以降</source>
        <translation>GNU GPL 3 и выше</translation>
    </message>
</context>
<context>
    <name>kv::GameWindow</name>
    <message>
        <source>左：ヘルプ、右：バージョン情報</source>
        <translation>Левая кнопка: справка, правая: об игре</translation>
    </message>
    <message>
        <source>Kervandal - replay</source>
        <translation>Kervandal&#xa0;— повтор</translation>
    </message>
    <message>
        <source>ゲームを始めます</source>
        <translation>Начать игру</translation>
    </message>
</context>
<context>
    <name>kv::HallOfFameWindow</name>
    <message>
        <source>順位</source>
        <translation>№</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>スコア</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Ур.</translation>
    </message>
    <message>
        <source>戦車</source>
        <translation>Танки</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>遊んだ回数</source>
        <translation>Сыграно раундов</translation>
    </message>
    <message>
        <source>クリアしたステージ</source>
        <translation>Пройдено уровней</translation>
    </message>
    <message>
        <source>遊んだ時間</source>
        <translation>Время в игре</translation>
    </message>
    <message>
        <source>殿堂</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the locale code of the dates</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>最近のスコア</source>
        <translation>Последние результаты</translation>
    </message>
    <message>
        <source>観る</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>В файл…</translation>
    </message>
    <message>
        <source>消去…</source>
        <translation>Сброс…</translation>
    </message>
    <message>
        <source>名前変更</source>
        <translation>Сменить имя</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>記録を再生して確かめています</source>
        <translation>Проверка: запись воспроизводится</translation>
    </message>
    <message>
        <source>記録を再生するとこの結果になります</source>
        <translation>Запись при воспроизведении даёт этот результат</translation>
    </message>
    <message>
        <source>記録を再生してもこの結果になりません</source>
        <translation>Запись при воспроизведении не даёт этот результат</translation>
    </message>
    <message>
        <source>記録を保存</source>
        <translation>Сохранить запись</translation>
    </message>
    <message>
        <source>Kervandal の記録 (*.sim)</source>
        <translation>Записи Kervandal (*.sim)</translation>
    </message>
    <message>
        <source>殿堂の記録と成績をすべて消去しますか？</source>
        <translation>Удалить все рекорды и всю статистику?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>kv::HelpText</name>
    <message>
        <source>戦場において橋は補給路の要であり、同時に格好の攻撃目標でもある。このゲームでは、その橋を戦車で何度でも渡り切るのだ。</source>
        <translation>На поле боя мост&#xa0;— главное звено путей снабжения и в то же время лакомая цель для удара. В этой игре вы снова и снова переправляете по такому мосту танки.</translation>
    </message>
    <message>
        <source>戦車は画面の下中央に現れる。↑キーで画面上の対岸へ向かって進め。橋の上では敵の砲弾が右から左から飛んでくる。→キー、←キー、↓キーでかわしながら、前進を続けろ。</source>
        <translation>Танк появляется внизу экрана посередине. Клавишей ↑ ведите его к другому берегу, вверху экрана. На мосту вражеские снаряды летят и справа, и слева: уклоняйтесь от них клавишами →, ← и ↓ и продолжайте двигаться вперёд.</translation>
    </message>
    <message>
        <source>戦車は頑丈だ。砲弾を受けても壊れはしないが、弾が飛んできた側から押されてよろめく。</source>
        <translation>Танки прочны: снаряд не разрушит ваш танк, но удар оттолкнёт его прочь от той стороны, откуда прилетел снаряд, и танк пошатнётся.</translation>
    </message>
    <message>
        <source>橋から落ちた戦車は、もう助からない。</source>
        <translation>Танк, упавший с моста, уже не спасти.</translation>
    </message>
    <message>
        <source>戦車が無事に対岸へ着けば、次の戦車が画面の下に現れる。同じように渡り切らせろ。</source>
        <translation>Когда танк благополучно доберётся до другого берега, внизу экрана появится следующий. Переправьте его так же.</translation>
    </message>
    <message>
        <source>対岸のその場所にすでに別の戦車が停まっていれば、渡り切ることはできない。空いている場所へ入れてやれ。</source>
        <translation>Если на этом месте другого берега уже стоит танк, переправиться не получится. Ведите танк на свободное место.</translation>
    </message>
    <message>
        <source>5台の戦車が渡り切ると、ステージが上がる。最初のステージは1だ。ステージ数は画面の右上に表示される。</source>
        <translation>Когда переправятся 5&#xa0;танков, вы перейдёте на следующий уровень. Игра начинается с уровня&#xa0;1; номер уровня показан в правом верхнем углу экрана.</translation>
    </message>
    <message>
        <source>ステージが上がるごとに砲弾は速くなり、それに応じて、弾を受けた戦車のよろめきも大きくなる。橋から落ちる危険はますます高まる。</source>
        <translation>С каждым уровнем снаряды летят быстрее, а подбитый танк, соответственно, отбрасывает всё сильнее. Опасность упасть с моста растёт и растёт.</translation>
    </message>
    <message>
        <source>第1ステージの得点は、渡り切った戦車1台につき10点、川に落ちた戦車1台につき5点の減点、砲弾を1発受けるごとに1点の減点だ。第1ステージで取れるのは最高50点。</source>
        <translation>На уровне&#xa0;1 за каждый переправившийся танк начисляется 10&#xa0;очков, за каждый упавший в реку снимается 5&#xa0;очков, а за каждое попадание снаряда&#xa0;— 1&#xa0;очко. Больше 50&#xa0;очков на уровне&#xa0;1 не набрать.</translation>
    </message>
    <message>
        <source>第2ステージではそれぞれの点数が2倍、第3ステージでは3倍になる。</source>
        <translation>На уровне&#xa0;2 каждое из этих чисел удваивается, на уровне&#xa0;3&#xa0;— утраивается.</translation>
    </message>
    <message>
        <source>つまり得点は、渡り切った台数×ステージ×10から、落ちた台数×ステージ×5と、被弾数×ステージ×1を引いたものだ。</source>
        <translation>Итак, счёт равен: переправившиеся танки × уровень × 10, минус упавшие танки × уровень × 5, минус попадания × уровень × 1.</translation>
    </message>
    <message>
        <source>得点がマイナス5点を下回ると、ゲームオーバーだ。</source>
        <translation>Если счёт опустится ниже минус&#xa0;5&#xa0;очков, игра окончена.</translation>
    </message>
    <message>
        <source>ハイスコアはステージをクリアした時に記録される。次のステージで得点が下がっても、ゲームオーバーになっても、記録は残る。</source>
        <translation>Рекорд записывается, когда вы проходите уровень, и сохраняется, даже если на следующем уровне счёт упадёт или игра закончится.</translation>
    </message>
    <message>
        <source>キー操作：P キーか Pause キーで一時停止、もう一度押すと再開。ほかのプログラムに移ったり最小化したりしても一時停止する（設定で変えられる）。パッドの Start はゲーム中なら一時停止と再開、そうでなければ START。ゲームの途中で新しく始めるには Ctrl+N か F2。F1 でこのヘルプ、Shift+F1 でバージョン情報、Esc でこの画面を閉じる。M キーでベルの音を消し、もう一度押すと戻る。Ctrl+, かパッドの Back で設定：戦車を動かすキーもほかのキーも選べる。Ctrl+H かパッドの右スティックの押し込みで殿堂（最高の十ラウンド）。選んだラウンドはゲーム画面で観られる：→ キーか F キーを押している間は速く、Esc かパッドの B か Start で戻る。Ctrl+Q で終了。</source>
        <translation>Клавиши: P или Pause ставят игру на паузу, повторное нажатие её продолжает. Игра встаёт на паузу и тогда, когда вы переключаетесь на другую программу или сворачиваете окно (это можно изменить в настройках). На геймпаде Start во время игры ставит её на паузу и продолжает, а в остальное время работает как START. Чтобы начать заново посреди игры, нажмите Ctrl+N или F2. F1 открывает эту справку, Shift+F1&#xa0;— окно «Об игре», Esc закрывает это окно. M выключает звуковой сигнал, повторное нажатие включает его снова. Ctrl+, или Back на геймпаде открывают настройки, где можно выбрать клавиши управления танком и все остальные клавиши. Ctrl+H или нажатие правого стика геймпада открывают таблицу рекордов (десять лучших раундов); выбранный там раунд показывается в окне игры: быстрее, пока нажата → или F, а Esc, или B или Start на геймпаде, возвращают к игре. Ctrl+Q&#xa0;— выход из игры.</translation>
    </message>
</context>
<context>
    <name>kv::HelpWindow</name>
    <message>
        <source>設定</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>キーや音などの設定を開きます</source>
        <translation>Открыть настройки клавиш, звука и прочего</translation>
    </message>
</context>
<context>
    <name>kv::PauseOverlay</name>
    <message>
        <source>一時停止中</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>P キーかパッドの Start で再開</source>
        <translation>Продолжить: P или Start на геймпаде</translation>
    </message>
</context>
<context>
    <name>kv::PreferencesWindow</name>
    <message>
        <source>← 左</source>
        <translation>← Влево</translation>
    </message>
    <message>
        <source>↑ 上</source>
        <translation>↑ Вверх</translation>
    </message>
    <message>
        <source>→ 右</source>
        <translation>→ Вправо</translation>
    </message>
    <message>
        <source>↓ 下</source>
        <translation>↓ Вниз</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>START（新しいゲーム）</source>
        <translation>START (новая игра)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>全画面で遊ぶ</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>ウィンドウの倍率</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>ベルのオン・オフ</source>
        <translation>Звук вкл./выкл.</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Вернуть исходные</translation>
    </message>
    <message>
        <source>ベルを鳴らす</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Громк.</translation>
    </message>
    <message>
        <source>ほかのプログラムに切り替えたら一時停止する</source>
        <translation>Пауза при переходе в другую программу</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>デスクトップの言語</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>言語は次にゲームを起動したときに切り替わります</source>
        <translation>Язык сменится при следующем запуске игры.</translation>
    </message>
    <message>
        <source>キーを押してください</source>
        <translation>Нажмите…</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
こちらに移しますか？</source>
        <translation>Клавиша «%1» уже назначена для «%2».
Перенести её сюда?</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーです。
「%2」には代わりに「%3」を割り当てますか？</source>
        <translation>Клавиша «%1» уже назначена для «%2».
Назначить для «%2» взамен «%3»?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>「%1」にはキーが少なくとも1つ必要です</source>
        <translation>Для «%1» нужна хотя бы одна клавиша.</translation>
    </message>
</context>
<context>
    <name>kv::TitleScreen</name>
    <message>
        <source>冷酷な戦場においては</source>
        <translation>В бою мост</translation>
    </message>
    <message>
        <source>橋は格好の標的</source>
        <translation>—&#xa0;цель.</translation>
    </message>
    <message>
        <source>戦車で駆け抜けろ、全速力で駆け抜けろ</source>
        <translation>Полный вперёд!</translation>
    </message>
    <message>
        <source>ゲーム画面に切り替えます</source>
        <translation>Перейти к окну игры</translation>
    </message>
    <message>
        <source>ヘルプ画面を表示します</source>
        <translation>Показать справку</translation>
    </message>
</context>
</TS>
