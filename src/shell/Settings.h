#pragma once

#include "shell/Setting.h"

// Every value the program keeps in the settings store, one row each: its kind, its key as
// stored (never to change: organisers' stores hold them), its default, and whether each game
// keeps its own. Code reads and writes settings only through these rows; a new setting is a
// new row here, called by its name.
namespace shell::settings {

// The data folders and the current game.
inline constexpr Text GamesFolder{"LocaAppCart"};
inline constexpr Text ResultsFolder{"LocaAppResult"};
inline constexpr Text AddressesFolder{"LocaAppAdress"};
inline constexpr Text BackupFolder{"Loca_DossSauvegarde"};
// The current game: its position in the games folder's listing, -1 for none.
inline constexpr Number CurrentGame{"ClicLB", 0};
// The recently opened games, ZRecent0 onwards: a full path or shell::recent::kEmpty.
inline constexpr TextSeries RecentGames{"ZRecent"};

// What the start-up did once.
inline constexpr Flag FirstRunDone{"SecondOuv", "Oui", "", false};
// The sample game installed, one flag for each edition ("Y").
inline constexpr Text SampleGameInstalledVyq{"CREA_DMO_LT_YN"};
inline constexpr Text SampleGameInstalledZwk{"CREA_DMO_LT_YN2"};
// The built-in models installed ("ok").
inline constexpr Text ModelsInstalled{"EcrFichMdl"};

// The main window.
inline constexpr Flag BarcodesInUse{"RgUtilsCodeBarreYN", "Y", "N", true};
inline constexpr Text MainCommandLayout{"AffBtnStdMen"}; // "S" standard, "M" menus, "I" intermediate
inline constexpr Flag LeftCommandBar{"BarreCdeGauche", "O", "F", true};
inline constexpr Flag TopCommandBar{"BarreCdeHaut", "O", "F", false};
inline constexpr Text IconSet{"ChoixIconesEcrPpal"}; // "0", "1" or "2"
inline constexpr Text ScreenFontFamily{"PoliceEcran"};
inline constexpr Number ScreenFontSize{"PoliceEcranTaille", 0};
// The theme: its index in the theme list, and its name; AppliPres is the older setting,
// set to -1 once the theme is stored.
inline constexpr Number Theme{"AppliPresNv", 0};
inline constexpr Text ThemeName{"AppliPresNom"};
inline constexpr Number OldTheme{"AppliPres", -1};
// The effects of the first full card in the draw.
inline constexpr Flag FullCardScreenEffect{"StrRegAnimCPEcran", "Y", "N", true};
inline constexpr Flag FullCardSound{"StrRegAnimCPLcSon", "Y", "N", false};

// Printed cards: the line colour (an index in printing::TabCouleurs), bold numbers ("O"/"N")
// and the number size, read by printing::PrintSettings; "O" in KeepPrintOptions keeps them
// at start-up.
inline constexpr Text PrintLineColour{"PrCol"};
inline constexpr Text PrintBoldNumbers{"PrBl"};
inline constexpr Text PrintNumberSize{"PrSz"};
inline constexpr Text KeepPrintOptions{"ApplPr"};

// The reprint window: the list of cards by name ("V") or by number ("E"), and the style last
// chosen in each list, for each game.
inline constexpr Flag ReprintByName{"InfEdition", "V", "E", false};
inline constexpr PerGame<Text> ReprintCustomStyle{Text{"CbxMemoReeditStPersoLt"},
                                                  Text{"CbxMemoReeditStPersoBng"}};
inline constexpr PerGame<Text> ReprintPresetStyle{Text{"CbxMemoReeditStPreDefLt"},
                                                  Text{"CbxMemoReeditStPreDefBng"}};

// Manual card entry, for each game: the card texts ("O" typed, "N" none) and the texts last
// typed (the bingo has a third, the coupon's), adding to the game, numbering automatically.
inline constexpr PerGame<Text> ManualTexts{Text{"MInfComp"}, Text{"USMInfComp"}};
inline constexpr PerGame<Text> ManualTextA{Text{"MInfCompA"}, Text{"USMInfCompA"}};
inline constexpr PerGame<Text> ManualTextB{Text{"MInfCompB"}, Text{"USMInfCompB"}};
inline constexpr Text BingoManualTextC{"USMInfCompC"};
inline constexpr PerGame<Flag> ManualAddToGame{Flag{"ChkAjoutJeuYN", "Y", "N", true},
                                               Flag{"USChkAjoutJeuYN", "Y", "N", true}};
inline constexpr PerGame<Flag> ManualAutoNumber{Flag{"ChkIncrtAutoYN", "Y", "N", true},
                                                Flag{"USChkIncrtAutoYN", "Y", "N", true}};

// The draw screens, each game its own: the restored window's size and its side panel's (the
// 75-ball screen's board) width, the board's text size, the counter sound and its name,
// numbers read aloud and their voice ("Masc", "Fem", "Alterne"), the rolling counter, the
// full-screen mode ("O", "N", "P" the board page for each number), the banner, the number
// style ("O" digits, "N" plain, "B" balls) and the coloured lists.
inline constexpr PerGame<Number> DrawWindowWidth{Number{"FrmTirW", 1095}, Number{"UFrmTirW", 0}};
inline constexpr PerGame<Number> DrawWindowHeight{Number{"FrmTirH", 694}, Number{"UFrmTirH", 694}};
inline constexpr PerGame<Number> DrawSidePanelWidth{Number{"Pnl3W", 481}, Number{"UPnl3W", 0}};
inline constexpr PerGame<Number> BoardTextSize{Number{"FrmsgfZ", 18}, Number{"UFrmsgfZ", 30}};
inline constexpr PerGame<Flag> CounterSound{Flag{"SonTirNm", "O", "N", true},
                                            Flag{"USonTirN", "O", "N", true}};
inline constexpr PerGame<Text> CounterSoundName{Text{"InfoSon"}, Text{"UInfoSon"}};
inline constexpr PerGame<Flag> ReadNumbers{Flag{"LectNm", "O", "N", false}, Flag{"ULectNm", "O", "N", false}};
inline constexpr PerGame<Text> Voice{Text{"ChxTypeVoixNum"}, Text{"UChxTypeVoixNum"}};
inline constexpr PerGame<Flag> RollingCounter{Flag{"AnimCpt", "O", "N", true},
                                              Flag{"UAnimCpt", "O", "N", true}};
inline constexpr PerGame<Text> FullScreen{Text{"PleinEcr"}, Text{"UPleinEcr"}};
inline constexpr PerGame<Text> BannerText{Text{"TxtHtPE"}, Text{"UTxtHtPE"}};
inline constexpr PerGame<Text> NumberStyle{Text{"AffDigits"}, Text{"UAffDigits"}};
inline constexpr PerGame<Flag> ColouredLists{Flag{"LbTirageAnime", "O", "N", true},
                                             Flag{"ULbTirageAnime", "O", "N", true}};
// The automatic draw, in seconds as typed: how long a number stays on the full-screen page
// and the interval before the next draw (the automation dialog's), and the interval typed
// on the draw screens.
inline constexpr Text AutoDisplaySeconds{"IntA", "2"};
inline constexpr Text AutoReturnSeconds{"IntB", "2"};
inline constexpr Text AutoDrawSeconds{"IntC"};

// Cards put in or out of play: for the coming draw only ("T") or in the game file ("P"), read
// by draw::moveModeFromSetting; and double-clicks on the lists blocked.
inline constexpr Text MoveMode{"InfEchange"};
inline constexpr Flag BlockDoubleClick{"BlqDbleClicSG", "O", "N", false};

// The direct sale: the buyer's name required, the price used and its text, the card texts
// used and the texts last typed, the print mode ("D", "A", "J", "S") and whether it prints.
inline constexpr Flag SaleNameRequired{"ActivTit", "O", "N", false};
inline constexpr Flag SalePriced{"ActivPrix", "O", "N", false};
inline constexpr Text SalePrice{"InfoPrix"};
inline constexpr Flag SaleTexts{"InfCompA", "O", "N", false};
inline constexpr Text SaleTextA{"VInfCompA"};
inline constexpr Text SaleTextB{"VInfCompB"};
inline constexpr Text SalePrintMode{"InfImp"};
inline constexpr Flag SalePrints{"DdeImp", "O", "N", false};

} // namespace shell::settings
