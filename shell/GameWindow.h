#pragma once
// The game window: the play area, the bottom bar with START, the score
// displays and "?", the stage indicator and the Game Over overlay. It owns the
// one game state and the game's pictures, and connects the timer, the key
// releases and the labels to the rules.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "platform/Image.h"
#include "render/GamePictures.h"
#include "shell/DialogControls.h"

class QDialog;

namespace kv {

class PlayArea;

// Where the game window finds its files. An empty field means the program's
// own place: the tile sheet in the current working directory, the score file
// beside the executable (looked up afresh at each read and write).
struct GameFiles {
  std::string tileSheetDirectory;
  std::string scoreFile;
};

constexpr int kClientWidth = 480;
constexpr int kClientHeight = 455;

class GameWindow : public QWidget, public kv::GameHost {
  Q_OBJECT

 public:
  explicit GameWindow(kv::GameFiles files = {}, QWidget* parent = nullptr);
  ~GameWindow() override;

  // Handlers. Each runs inside Guarded, so no error leaves it.
  void OnActivated();
  void OnClose();
  void OnTick();
  void OnKeyReleased(std::uint16_t key);
  void OnHelpButtonPressed(Qt::MouseButton button);
  void OnStartClicked();
  void OnClick() {}
  void OnMousePressed() {}
  void OnMouseMoved() {}

  // EXIT_SUCCESS, or EXIT_FAILURE once creation or the score file's write at
  // close has failed: the program then ends with that status.
  int ExitStatus() const { return exitStatus_; }

  kv::GameState& State() { return state_; }
  const kv::GamePictures& Pictures() const { return pictures_; }
  const kv::Image& Surface() const { return surface_; }
  int BeepCount() const { return beepCount_; }
  QTimer* TickTimer() const { return tickTimer_; }
  QWidget* PlayArea() const;
  kv::DialogPanel* BottomBar() const { return bottomBar_; }
  QLabel* StageIndicator() const { return stageIndicator_; }
  QLabel* GameOverBanner() const { return gameOverBanner_; }
  kv::DialogLabel* HelpButton() const { return helpButton_; }
  kv::DialogLabel* StartButton() const { return startButton_; }
  kv::DialogLabel* ScoreLabel() const { return scoreLabel_; }
  kv::DialogLabel* ScoreValue() const { return scoreValue_; }
  kv::DialogLabel* HiscoreLabel() const { return hiscoreLabel_; }
  kv::DialogLabel* HiscoreValue() const { return hiscoreValue_; }

  // kv::GameHost: what the rules ask of the window.
  void SetScoreCaption(const std::string& text) override;
  void SetHiscoreCaption(const std::string& text) override;
  void SetStageCaption(const std::string& text) override;
  void SetGameOverVisibility(kv::Visibility visibility) override;
  void SetGameOverCaption(const std::string& text) override;
  void SetStartColor(std::uint32_t rgb) override;
  void Beep() override;
  void SetPenWidth(int width) override;
  void SetPenColor(std::uint32_t rgb) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void RenderBackground() override;
  void CopyBackground() override;
  void DrawActors() override;
  void PresentFrame() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void BuildBottomBar();
  void BuildOverlays();
  void FormCreate();
  void ApplyLayout();
  std::string TileSheetDirectory() const;
  std::string ScoreFile() const;
  // Opens window modally and hands the focus back to the game afterwards.
  void RunModal(QDialog* window);
  // The part of the play area that no panel covers, in the play area's coordinates.
  QRegion UncoveredPlayArea() const;

  kv::GameFiles files_;
  kv::GameState state_;
  kv::GamePictures pictures_;
  kv::Image surface_;
  int exitStatus_ = EXIT_SUCCESS;
  int beepCount_ = 0;
  bool activatedBefore_ = false;
  bool shownBefore_ = false;
  bool closed_ = false;
  bool tickRunning_ = false;

  // Owned by Qt's parent chain.
  kv::PlayArea* playArea_ = nullptr;
  kv::DialogPanel* bottomBar_ = nullptr;
  kv::DialogLabel* helpButton_ = nullptr;
  kv::DialogLabel* startButton_ = nullptr;
  kv::DialogLabel* scoreLabel_ = nullptr;
  kv::DialogLabel* scoreValue_ = nullptr;
  kv::DialogLabel* hiscoreLabel_ = nullptr;
  kv::DialogLabel* hiscoreValue_ = nullptr;
  QLabel* gameOverBanner_ = nullptr;
  QLabel* stageIndicator_ = nullptr;
  QTimer* tickTimer_ = nullptr;
};

}  // namespace kv

// The program-wide reference; the window lives until the program ends.
extern kv::GameWindow* Dor50_10;
