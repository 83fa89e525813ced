// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of every picture of the game, one function per picture.
#pragma once

#include <QImage>
#include <QPainter>

namespace picgen {

// Dice.cpp: the die faces on the black tray and the title artwork.
QImage EmptyPlace();
QImage DieFace(int face, bool held);
QImage TitleArtwork();

// Glyphs.cpp: the throw button's glyphs, the start prompt and the pencil.
QImage DiceCup();
QImage Padlock();
QImage StartPrompt();
QImage Pencil();

// SidePictures.cpp: the pictures of the side column.
QImage HighscoreBoard();
QImage Eraser();
QImage MakerLogo();
QImage RestartArrows();
QImage ExitSign();

// Icons.cpp: window icons, drawn on transparency; the game's icon at any size for the desktop.
QImage GameIcon(int size = 32);
// The game's icon on any painter, on a 32 x 32 grid; GameIcon and the scalable icon use it.
void DrawGameIcon(QPainter& p);
QImage TrophyIcon();
QImage NotepadIcon();

// TableBackground.cpp: the background of the highscore window.
QImage TableBackground();

} // namespace picgen
