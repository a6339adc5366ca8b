// The map actions' answers to the hooks of the libraries below (the battle result's fight-again,
// the story's team check, the team checks' notices and move offer), and the skip-to-chapter
// window's class.
#pragma once

namespace tez {

void RegisterMapActions();

}  // namespace tez
