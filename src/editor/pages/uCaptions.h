// The captions that several pages share.
#pragma once

#include "common/uText.h"

inline const TText kNameCaption("ukmelementbasis.skmname", "Name");
inline const TText kInCaption("ukmelementbasis.skmin", "Eingang");
inline const TText kOutCaption("ukmelementbasis.skmout", "Ausgang");
inline const TText kInOutCaption("ukmelementbasis.skminout", "Ein- und Ausgang");
inline const TText kUnitCaption("ukmelementbasis.skmunit", "Einheit");
inline const TText kShowCaption("ukmelementbasis.skmshow", "zeigen");
inline const TText kActiveCaption("ukmelementbasis.skmaktiv", "aktiv");
inline const TText kOutNameCaption("ukmelementbasis.skmnameout", "Name Ausgang");
inline const TText kPositionCaption("ukmelementbasis.skmpos", "Position");
inline const TText kSizeCaption("ukmelementbasis.skmsize", "Abmaße");
inline const TText kWidthCaption("ukmelementbasis.skmwidth", "Breite");
inline const TText kHeightCaption("ukmelementbasis.skmheight", "Höhe");
inline const TText kInitValCaption("ukmelementbasis.skminitval", "Initialwert");
inline const TText kModeCaption("ukmelementbasis.skmmodus", "Modus");
inline const TText kOrientationCaption("ukmelementbasis.skmorient", "Ausrichtung");
inline const TText kHorizontalCaption("ukmelementbasis.skmhorz", "Horizontal");
inline const TText kVerticalCaption("ukmelementbasis.skmvert", "Vertikal");
inline const TText kFontCaption("ukmelementbasis.skmfont", "Schriftart");
inline const TText kBackColorCaption("ukmelementbasis.skmbackcol", "Hintergrundfarbe");
inline const TText kFrameColorCaption("ukmelementbasis.skmframecol", "Rahmenfarbe");
inline const TText kFrameWidthCaption("ukmelementbasis.skmframewidth", "Rahmenbreite");
inline const TText kSendAnimCaption("ukmelementbasis.skmsendanim", "Sendeanimation");
inline const TText kBitmapFilesCaption("ukmelementbasis.skmbmpdarstellung",
                                       "Bitmapdateien für Instrumentendarstellung");
inline const TText kDecimalCaption("ukmelementbasis.skmdecimal", "Nachkommastellen");
inline const TText kFixedDecimalCaption("ukmelementbasis.skmfixeddecim", "Feste Kommastellen");
inline const TText kAnimationCaption("ukmelementbasis.skmanimation", "Sendeanimation");
inline const TText kControlChannelCaption("ukmelementbasis.skmsteuerkanal", "Steuerkanal");

// Those of the input and output rows.
inline const TText kInputRowCaption("upropertyeditor.seeinput", "Eingang");
inline const TText kOutputRowCaption("upropertyeditor.seeoutput", "Ausgang");
inline const TText kShowRowCaption("upropertyeditor.seeshow", "Zeigen");
