#pragma once
// The layouts of the generic popup.
enum class ePopUpType { Notification = 0, Desition = 1, Warning = 2, Positive = 3, Waiting = 4 };
