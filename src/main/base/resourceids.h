// The numbers by which the program names its resources: menu commands, texts, pictures, dialog
// layouts, controls, menus, toolbars and icons. Every library of the program agrees on these, so a
// command found in the menu, a text looked up in a language, or a picture drawn on the board all
// meet here. Values are fixed: stored settings and the language libraries rely on them.
#pragma once

// ---------------------------------------------------------------------------------------------
// Commands of menu 128 and of the accelerator table 128
// ---------------------------------------------------------------------------------------------

// File commands the framework itself once handled; kept so the menus and accelerators agree.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;

// Game menu.
inline constexpr int ID_GAME_NEW = 32778;
inline constexpr int ID_GAME_SAVE = 32779;
inline constexpr int ID_GAME_OPEN = 32780;
inline constexpr int ID_GAME_SAVE_AS = 32781;
inline constexpr int ID_GAME_EDIT_INFO = 32782;
inline constexpr int ID_APP_EXIT = 32784;

// Engine menu.
inline constexpr int ID_ENGINE_MANAGE = 32874;
inline constexpr int ID_ENGINE_TIME_ALLOTMENT = 32875;
inline constexpr int ID_ENGINE_COMPUTER_RED = 32878;
inline constexpr int ID_ENGINE_COMPUTER_BLACK = 32879;
inline constexpr int ID_ENGINE_MOVE_NOW = 32880;
inline constexpr int ID_ENGINE_ANALYSIS = 32883;
inline constexpr int ID_ENGINE_PONDER = 32915;
inline constexpr int ID_LEAGUE_NEW = 32895;
inline constexpr int ID_LEAGUE_PAUSE = 32896;
inline constexpr int ID_LEAGUE_CONTINUE = 32960;
inline constexpr int ID_LEAGUE_RESULT = 32961;

// View menu: backgrounds.
inline constexpr int ID_BACKGROUND_SPLENDOUR = 32865;   // 锦绣中华, picture 318
inline constexpr int ID_BACKGROUND_GREAT_WALL = 32866;  // 万里长城, picture 316
inline constexpr int ID_BACKGROUND_SCHOLAR = 32868;     // 书香门第, picture 319
inline constexpr int ID_BACKGROUND_RIVERSIDE = 32870;   // 清明上河图, picture 320
inline constexpr int ID_BACKGROUND_NONE = 32871;
inline constexpr int ID_BACKGROUND_RANDOM = 32872;
inline constexpr int ID_BACKGROUND_CUSTOM = 32873;

// View menu: boards and coordinates.
inline constexpr int ID_BOARD_WOOD = 32884;
inline constexpr int ID_BOARD_STONE = 32885;
inline constexpr int ID_BOARD_CRYSTAL = 32886;
inline constexpr int ID_BOARD_CUSTOM = 32958;
inline constexpr int ID_NOTATION_ICCS = 32888;
inline constexpr int ID_NOTATION_CHINESE = 32889;

// View menu: piece sets. The last three have no handler and stay disabled.
inline constexpr int ID_PIECES_WOOD = 32906;
inline constexpr int ID_PIECES_STONE = 32907;
inline constexpr int ID_PIECES_CRYSTAL = 32908;
inline constexpr int ID_PIECES_CUSTOM = 32909;
inline constexpr int ID_PIECES_2D_GRAPHICS = 32910;
inline constexpr int ID_PIECES_2D_ANIMATION = 32911;

// View menu: mirroring and rotation.
inline constexpr int ID_FLIP_LEFT_RIGHT = 32916;
inline constexpr int ID_FLIP_TOP_BOTTOM = 32917;
inline constexpr int ID_ROTATE_90 = 32918;
inline constexpr int ID_ROTATE_180 = 32919;
inline constexpr int ID_ROTATE_270 = 32920;

// View menu: languages, window modes and looks.
inline constexpr int ID_LANGUAGE_SIMPLIFIED_CHINESE = 32921;
inline constexpr int ID_LANGUAGE_TRADITIONAL_CHINESE = 32922;
inline constexpr int ID_LANGUAGE_JAPANESE = 32923;
inline constexpr int ID_LANGUAGE_ENGLISH = 32924;
inline constexpr int ID_VIEW_FULL_SCREEN = 32925;
inline constexpr int ID_VIEW_ALWAYS_ON_TOP = 32926;
inline constexpr int ID_VIEW_CUSTOMIZE = 126;

// The visual looks, a contiguous range; menu 128 offers 205–210 and 215–218, menu 200 adds 219.
// 211–214 keep the colours of the look before them.
inline constexpr int ID_VIEW_APPLOOK_FIRST = 205;
inline constexpr int ID_VIEW_APPLOOK_CLASSIC = 205;
inline constexpr int ID_VIEW_APPLOOK_PLAIN = 206;
inline constexpr int ID_VIEW_APPLOOK_BRIGHT = 207;
inline constexpr int ID_VIEW_APPLOOK_CELADON = 208;
inline constexpr int ID_VIEW_APPLOOK_INK = 209;
inline constexpr int ID_VIEW_APPLOOK_SANDALWOOD = 210;  // the default look
inline constexpr int ID_VIEW_APPLOOK_LAKE = 215;
inline constexpr int ID_VIEW_APPLOOK_EBONY = 216;
inline constexpr int ID_VIEW_APPLOOK_SILVER = 217;
inline constexpr int ID_VIEW_APPLOOK_JADE = 218;
inline constexpr int ID_VIEW_APPLOOK_GLAZE = 219;
inline constexpr int ID_VIEW_APPLOOK_LAST = 219;

// Move menu.
inline constexpr int ID_MOVE_UNDO = 32929;
inline constexpr int ID_MOVE_DRAW_OFFER = 32931;
inline constexpr int ID_MOVE_RESIGN = 32933;
inline constexpr int ID_MOVE_FIRST = 32934;
inline constexpr int ID_MOVE_PREV = 32935;
inline constexpr int ID_MOVE_NEXT = 32936;
inline constexpr int ID_MOVE_LAST = 32937;
inline constexpr int ID_MOVE_AUTO_PLAY = 32940;

// Position menu.
inline constexpr int ID_POSITION_COPY = 32950;
inline constexpr int ID_POSITION_PASTE = 32951;
inline constexpr int ID_POSITION_COPY_PICTURE = 32952;
inline constexpr int ID_POSITION_EDIT = 32953;

// Tools and help menus.
inline constexpr int ID_TOOLS_OPTIONS = 32892;
inline constexpr int ID_HELP_DONATE = 32927;
inline constexpr int ID_HELP_WEB_SITE = 32946;
inline constexpr int ID_APP_ABOUT = 57664;

// The move-list pane's toolbar: jump to the latest record.
inline constexpr int ID_MANUAL_GOTO_LATEST = 32928;

// The opening-book pane's toolbar buttons.
inline constexpr int ID_OPENBOOK_BUTTON_1 = 151;
inline constexpr int ID_OPENBOOK_BUTTON_2 = 152;
inline constexpr int ID_OPENBOOK_BUTTON_3 = 153;
inline constexpr int ID_OPENBOOK_BUTTON_4 = 154;

// Popup 174 of the move-list pane; only Properties acts.
inline constexpr int ID_MANUAL_POPUP_PROPERTIES = 135;
inline constexpr int ID_MANUAL_POPUP_OPEN = 136;
inline constexpr int ID_MANUAL_POPUP_OPEN_WITH = 137;
inline constexpr int ID_MANUAL_POPUP_COMPILE = 138;

// Editing commands of the framework, used by popups 119 and 174.
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;

// Popup menu 364: the engine list (sub-menu 0) and the league page (sub-menu 1).
inline constexpr int ID_ENGINELIST_SET_DEFAULT = 32898;
inline constexpr int ID_ENGINELIST_ADD = 32899;
inline constexpr int ID_ENGINELIST_MOVE_UP = 32900;
inline constexpr int ID_ENGINELIST_MOVE_DOWN = 32901;
inline constexpr int ID_ENGINELIST_DELETE = 32902;
inline constexpr int ID_ENGINELIST_CLEAR_ALL = 32903;
inline constexpr int ID_ENGINELIST_DETAIL = 32905;
inline constexpr int ID_LEAGUE_SET_CHALLENGER = 32912;
inline constexpr int ID_LEAGUE_JOIN_MATCH = 32913;
inline constexpr int ID_LEAGUE_QUIT_MATCH = 32914;

// ---------------------------------------------------------------------------------------------
// Menus, accelerator tables and toolbars
// ---------------------------------------------------------------------------------------------

inline constexpr int IDR_MAINFRAME = 128;         // menu 128, accelerator table 128, toolbar 128
inline constexpr int IDR_MAINFRAME_256 = 129;     // toolbar of the high-colour images
inline constexpr int IDR_POPUP_EDIT = 119;        // the board view's context menu
inline constexpr int IDR_MANUAL_TOOLBAR = 169;    // the move-list pane's toolbar and its images
inline constexpr int IDR_MANUAL_POPUP = 174;      // the move-list pane's context menu
inline constexpr int IDR_OPENBOOK_TOOLBAR = 183;  // the opening-book pane's toolbar
inline constexpr int IDR_OPENBOOK_TOOLBAR_HC = 184;
inline constexpr int IDR_THEME_MENU = 200;     // every look, the last one included
inline constexpr int IDR_ENGINE_POPUPS = 364;  // sub-menu 0 engine list, sub-menu 1 league page

// Toolbar ids of the frame: the move-list pane's toolbar and the ten user-defined toolbars.
inline constexpr int ID_MANUAL_TOOLBAR_WINDOW = 0xE800;
inline constexpr int ID_USER_TOOLBAR_FIRST = 0xE828;
inline constexpr int ID_USER_TOOLBAR_LAST = 0xE831;

// ---------------------------------------------------------------------------------------------
// Texts of the string tables
// ---------------------------------------------------------------------------------------------

// Game results and messages of play.
inline constexpr int IDS_WIN_MESSAGE = 1;

// Level names of the level dialog, level 0 to level 7.
inline constexpr int IDS_LEVEL_FIRST = 3;
inline constexpr int IDS_LEVEL_NOVICE = 3;
inline constexpr int IDS_LEVEL_BEGINNER = 4;
inline constexpr int IDS_LEVEL_ELEMENTARY = 5;
inline constexpr int IDS_LEVEL_INTERMEDIATE = 6;
inline constexpr int IDS_LEVEL_ADVANCED = 7;
inline constexpr int IDS_LEVEL_MASTER = 8;
inline constexpr int IDS_LEVEL_GRANDMASTER = 9;
inline constexpr int IDS_LEVEL_CUSTOM = 10;

// Items of drop-down lists filled from the program's own table.
inline constexpr int IDS_PLAYER_BACKGND_1 = 12;
inline constexpr int IDS_PLAYER_BACKGND_2 = 13;
inline constexpr int IDS_PLAYER_BACKGND_3 = 14;
inline constexpr int IDS_FRAME_NONE = 15;
inline constexpr int IDS_PREFERENCES_TITLE = 16;
inline constexpr int IDS_BACKGND_MUSIC_1 = 17;
inline constexpr int IDS_BACKGND_MUSIC_2 = 18;
inline constexpr int IDS_BACKGND_MUSIC_3 = 19;

// Start-up and the board.
inline constexpr int IDS_ALREADY_RUNNING = 20;
inline constexpr int IDS_SCREENSHOT_SAVED = 21;
inline constexpr int IDS_RIVER_TEXT = 22;           // the river text, drawn centred across the river
inline constexpr int IDS_RIVER_TEXT_SIDEWAYS = 23;  // the same text, measured to place it on a turned board

// The new-game dialog's pages.
inline constexpr int IDS_NEWGAME_TIME_ALLOTMENT = 24;
inline constexpr int IDS_NEWGAME_SETTINGS = 25;
inline constexpr int IDS_NEWGAME_PIECE_COLOUR = 26;
inline constexpr int IDS_NEWGAME_PLAY_RED = 27;
inline constexpr int IDS_NEWGAME_PLAY_BLACK = 28;
inline constexpr int IDS_LEAGUE_ENGINE_LIST = 29;
inline constexpr int IDS_LEAGUE_ENGINE_MANAGE = 30;
inline constexpr int IDS_LEAGUE_JOIN_ALL = 31;
inline constexpr int IDS_LEAGUE_QUIT_ALL = 32;

// The General preference page.
inline constexpr int IDS_GENERAL_MY_INFO = 33;
inline constexpr int IDS_GENERAL_NICKNAME = 34;
inline constexpr int IDS_GENERAL_AVATAR = 35;
inline constexpr int IDS_GENERAL_AVATAR_MALE = 36;
inline constexpr int IDS_GENERAL_AVATAR_FEMALE = 37;
inline constexpr int IDS_CUSTOM = 38;
inline constexpr int IDS_GENERAL_AVATAR_PREVIEW = 39;
inline constexpr int IDS_BROWSE = 40;
inline constexpr int IDS_GENERAL_MATCH_RULES = 41;
inline constexpr int IDS_GENERAL_RULE = 42;
inline constexpr int IDS_GENERAL_NATURAL_LIMIT = 43;
inline constexpr int IDS_GENERAL_TIMEOUT_LOSE = 44;
inline constexpr int IDS_DEFAULTS = 45;

// The Board preference page.
inline constexpr int IDS_BOARD_DISPLAY = 46;
inline constexpr int IDS_BOARD_TILE = 47;
inline constexpr int IDS_BOARD_STRETCH = 48;
inline constexpr int IDS_BOARD_CENTRE = 49;
inline constexpr int IDS_BOARD_TRANSPARENCY = 50;
inline constexpr int IDS_BOARD_BORDER = 51;
inline constexpr int IDS_BOARD_BORDER_SOLID = 52;
inline constexpr int IDS_BOARD_BORDER_FRAME = 53;
inline constexpr int IDS_LINE_TYPE = 54;
inline constexpr int IDS_LINE_THICKNESS = 55;
inline constexpr int IDS_BOARD_LINES = 56;
inline constexpr int IDS_COLOUR = 57;
inline constexpr int IDS_BOARD_RIVER = 58;
inline constexpr int IDS_RIVER_COMMON = 59;
inline constexpr int IDS_RIVER_PICTURE = 60;

// Characters of the move texts: pieces, files and steps, directions.
inline constexpr int IDS_MOVE_RED_PIECES = 61;
inline constexpr int IDS_MOVE_BLACK_PIECES = 62;
inline constexpr int IDS_MOVE_RED_NUMBERS = 63;
inline constexpr int IDS_MOVE_BLACK_NUMBERS = 64;
inline constexpr int IDS_MOVE_DIRECTIONS = 65;

// The LAN page.
inline constexpr int IDS_LAN_ACTION = 66;
inline constexpr int IDS_LAN_CREATE = 67;
inline constexpr int IDS_LAN_JOIN = 68;
inline constexpr int IDS_LAN_WATCH = 69;
inline constexpr int IDS_LAN_GAME_NAME = 70;

// Waiting messages.
inline constexpr int IDS_WAITING_ENGINE = 71;
inline constexpr int IDS_WAITING_CLEANUP = 73;
inline constexpr int IDS_WAITING_PREPARE = 74;
inline constexpr int IDS_WAITING_ADD_ENGINE = 75;

// The engine management dialog.
inline constexpr int IDS_ENGINE_LIST_FULL = 76;
inline constexpr int IDS_ENGINE_ADD_TITLE = 77;
inline constexpr int IDS_ENGINE_EXISTS = 78;
inline constexpr int IDS_WARNING = 79;
inline constexpr int IDS_ENGINE_INIT_FAILED = 80;
inline constexpr int IDS_LEAGUE_COLUMNS = 81;  // "heading,width;heading,width;..."

// Records.
inline constexpr int IDS_PGN_FILTER = 82;  // "label|pattern|label|pattern|"
inline constexpr int IDS_PGN_SAVED = 83;
inline constexpr int IDS_PGN_SAVE_FAILED = 84;
inline constexpr int IDS_ENGINE_FILTER = 85;
inline constexpr int IDS_GAME_OVER = 86;

// Result texts and end reasons of a game.
inline constexpr int IDS_RESULT_UNKNOWN = 87;
inline constexpr int IDS_RESULT_RED_WINS = 88;
inline constexpr int IDS_RESULT_BLACK_WINS = 89;
inline constexpr int IDS_RESULT_DRAW = 90;
inline constexpr int IDS_REASON_UNKNOWN = 91;
inline constexpr int IDS_REASON_CHECKMATE = 92;
inline constexpr int IDS_REASON_AGREED_DRAW = 93;
inline constexpr int IDS_REASON_RESIGNATION = 94;
inline constexpr int IDS_REASON_TIMEOUT = 95;
inline constexpr int IDS_REASON_PERPETUAL_CHECK = 96;
inline constexpr int IDS_REASON_PERPETUAL_THREAT = 97;
inline constexpr int IDS_REASON_ILLEGAL_MOVE = 98;
inline constexpr int IDS_REASON_ENGINE_FAILURE = 99;
inline constexpr int IDS_REASON_NO_CAPTURE = 126;

inline constexpr int IDS_OLE_INIT_FAILED = 100;

// The game-information and league-information dialogs.
inline constexpr int IDS_INFO_NAME = 102;
inline constexpr int IDS_INFO_CAPTION = 103;
inline constexpr int IDS_INFO_GENERAL = 104;
inline constexpr int IDS_INFO_DATE = 105;
inline constexpr int IDS_INFO_SITE = 106;
inline constexpr int IDS_INFO_TYPE = 107;
inline constexpr int IDS_INFO_RED_SIDE = 108;
inline constexpr int IDS_INFO_PLAYER = 109;
inline constexpr int IDS_INFO_TEAM = 110;
inline constexpr int IDS_INFO_BLACK_SIDE = 111;
inline constexpr int IDS_INFO_RESULT = 112;
inline constexpr int IDS_LEAGUE_ENGINES = 113;
inline constexpr int IDS_LEAGUE_MODE = 114;
inline constexpr int IDS_LEAGUE_LOOPS = 115;
inline constexpr int IDS_LEAGUE_PROGRESS = 116;
inline constexpr int IDS_OK = 117;
inline constexpr int IDS_CANCEL = 118;
inline constexpr int IDS_LEAGUE_INFO_CAPTION = 119;
inline constexpr int IDS_LEAGUE_RESULT_CAPTION = 120;
inline constexpr int IDS_LEAGUE_STATISTICS = 121;

// The main frame's own texts (from the program's table, whatever the language).
inline constexpr int IDS_TOOLBAR_STANDARD = 124;
inline constexpr int IDS_TOOLBAR_CUSTOMIZE = 125;
inline constexpr int IDS_PGN_READ_FAILED = 127;

// The toolbar customisation.
inline constexpr int IDS_TOOLBAR_NAME_PROMPT = 440;
inline constexpr int IDS_TOOLBAR_NEW = 441;
inline constexpr int IDS_TOOLBAR_DELETE = 442;
inline constexpr int IDS_BUTTON_IMAGE = 443;
inline constexpr int IDS_OTHER_COMMANDS = 444;

// The move-list pane.
inline constexpr int IDS_MANUAL_COL_ROUND = 129;
inline constexpr int IDS_MANUAL_COL_MOVE = 130;
inline constexpr int IDS_MANUAL_COL_PONDER = 131;
inline constexpr int IDS_MANUAL_COL_TIME = 132;
inline constexpr int IDS_MANUAL_COL_SCORE = 133;
inline constexpr int IDS_MANUAL_START_POSITION = 134;
inline constexpr int IDS_MANUAL_GOTO_LATEST = 135;

// Pane titles.
inline constexpr int IDS_PANE_OPENBOOK = 159;
inline constexpr int IDS_PANE_PLAYER_TIME = 160;
inline constexpr int IDS_PANE_MANUAL = 161;
inline constexpr int IDS_PANE_THINK_DETAIL = 162;
inline constexpr int IDS_PANE_TREND_CURVE = 163;

// The board view's context menu name, the quit question.
inline constexpr int IDS_EDIT_MENU = 306;
inline constexpr int IDS_QUIT_QUESTION = 307;
inline constexpr int IDS_QUIT_CAPTION = 308;

// The league page.
inline constexpr int IDS_LEAGUE_MODE_CHALLENGE = 309;
inline constexpr int IDS_LEAGUE_MODE_LOOP = 310;
inline constexpr int IDS_LEAGUE_TOO_FEW_ENGINES = 311;
inline constexpr int IDS_LEAGUE_CHOOSE_CHALLENGER = 312;

// Frames of the Board and Player pages (with IDS_FRAME_NONE), river pictures.
inline constexpr int IDS_FRAME_WOOD = 313;
inline constexpr int IDS_FRAME_BAMBOO = 314;
inline constexpr int IDS_FRAME_METAL = 315;
inline constexpr int IDS_RIVER_COMMON_1 = 316;
inline constexpr int IDS_RIVER_COMMON_2 = 317;
inline constexpr int IDS_RIVER_COMMON_3 = 318;
inline constexpr int IDS_RIVER_REAL_1 = 319;
inline constexpr int IDS_RIVER_REAL_2 = 320;
inline constexpr int IDS_RIVER_REAL_3 = 321;

// Folder browsers and drop-down items of the preference pages.
inline constexpr int IDS_CHOOSE_LOG_FOLDER = 322;
inline constexpr int IDS_RULE_CHINESE_1999 = 323;
inline constexpr int IDS_RULE_ASIAN_2003 = 324;
inline constexpr int IDS_NATURAL_LIMIT_50 = 325;
inline constexpr int IDS_NATURAL_LIMIT_60 = 326;
inline constexpr int IDS_CHOOSE_RANDOM_FOLDER = 327;

// The application's title (caption of every message box) and the idle text of the status bar.
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDS_IDLE_MESSAGE = 57345;

// ---------------------------------------------------------------------------------------------
// Pictures of the resource library
// ---------------------------------------------------------------------------------------------

// Piece sets: one strip of the 14 pieces in piece-code order, each image square.
inline constexpr int IDB_PIECES_WOOD = 315;
inline constexpr int IDB_PIECES_STONE = 358;
inline constexpr int IDB_PIECES_CRYSTAL = 359;

// Backgrounds, tiled behind the board.
inline constexpr int IDB_BACKGROUND_GREAT_WALL = 316;
inline constexpr int IDB_BACKGROUND_SPLENDOUR = 318;
inline constexpr int IDB_BACKGROUND_SCHOLAR = 319;
inline constexpr int IDB_BACKGROUND_RIVERSIDE = 320;
inline constexpr int IDB_SPLASH = 316;  // the splash window shows the Great Wall background

// Boards.
inline constexpr int IDB_BOARD_WOOD = 317;
inline constexpr int IDB_BOARD_STONE = 360;
inline constexpr int IDB_BOARD_CRYSTAL = 361;

// Pane backgrounds of the players-and-clocks pane (style 1, pictures 0, 1, 2).
inline constexpr int IDB_PLAYER_BACKGND_1 = 331;
inline constexpr int IDB_PLAYER_BACKGND_2 = 400;
inline constexpr int IDB_PLAYER_BACKGND_3 = 401;
inline constexpr int IDB_PLAYER_CLOCK_BACKGND = 399;

// Side pictures.
inline constexpr int IDB_SIDE_BLACK = 339;
inline constexpr int IDB_SIDE_RED = 340;

// Marks on the board: the selection and last-move box, the legal-target dot.
inline constexpr int IDB_MARK_BOX = 379;
inline constexpr int IDB_MARK_TARGET = 405;

// Donation pictures (placeholders).
inline constexpr int IDB_DONATE_CODE_1 = 385;
inline constexpr int IDB_DONATE_CODE_2 = 386;

// River pictures: three common and three real-world styles, each upright and sideways.
inline constexpr int IDB_RIVER_COMMON_0 = 387;
inline constexpr int IDB_RIVER_COMMON_1 = 388;
inline constexpr int IDB_RIVER_COMMON_2 = 389;
inline constexpr int IDB_RIVER_REAL_0 = 390;
inline constexpr int IDB_RIVER_REAL_1 = 391;
inline constexpr int IDB_RIVER_REAL_2 = 392;
inline constexpr int IDB_RIVER_SIDEWAYS_OFFSET = 6;  // 393–398: the same six, turned sideways

// Frames around the board and the avatars: wood, bamboo, metal.
inline constexpr int IDB_FRAME_WOOD = 402;
inline constexpr int IDB_FRAME_BAMBOO = 403;
inline constexpr int IDB_FRAME_METAL = 404;

// Avatars: the default engine, the two preset players.
inline constexpr int IDB_AVATAR_ENGINE = 406;
inline constexpr int IDB_AVATAR_MALE = 407;
inline constexpr int IDB_AVATAR_FEMALE = 408;

// Toolbar images of the panes (the move-list pane's side marks are 175).
inline constexpr int IDB_MANUAL_SIDE_MARKS = 175;

// ---------------------------------------------------------------------------------------------
// Icons of the program
// ---------------------------------------------------------------------------------------------

inline constexpr int IDI_MAINFRAME = 128;
inline constexpr int IDI_PAGE_BOARD = 163;
inline constexpr int IDI_PAGE_PIECE = 164;
inline constexpr int IDI_PAGE_PLAYER = 165;
inline constexpr int IDI_ENGINE_ADD = 323;
inline constexpr int IDI_ENGINE_UP = 324;
inline constexpr int IDI_ENGINE_DOWN = 325;
inline constexpr int IDI_ENGINE_DELETE = 326;
inline constexpr int IDI_PANE_OPENBOOK = 329;
inline constexpr int IDI_PANE_PLAYER_TIME = 331;
inline constexpr int IDI_PANE_MANUAL = 333;
inline constexpr int IDI_PANE_THINK_DETAIL = 335;
inline constexpr int IDI_PANE_TREND_CURVE = 337;
inline constexpr int IDI_PAGE_OTHER = 337;
inline constexpr int IDI_DEFAULT_ENGINE = 341;
inline constexpr int IDI_CHALLENGER = 365;
inline constexpr int IDI_IN_MATCH = 367;
inline constexpr int IDI_ENGINE_TEST = 368;
inline constexpr int IDI_LEAGUE_GAME = 374;
inline constexpr int IDI_PAGE_GENERAL = 375;
inline constexpr int IDI_PAGE_TREND = 376;
inline constexpr int IDI_PAGE_BACKGND = 377;
inline constexpr int IDI_PAGE_ENGINE = 378;
inline constexpr int IDI_TIME_ALLOTMENT = 380;
inline constexpr int IDI_PAGE_STATUS = 388;

// ---------------------------------------------------------------------------------------------
// Dialog layouts
// ---------------------------------------------------------------------------------------------

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_POSITION_EDIT = 314;
inline constexpr int IDD_ENGINE_MANAGE = 321;
inline constexpr int IDD_TREND_CURVE = 322;
inline constexpr int IDD_TIME_MANAGER = 343;
inline constexpr int IDD_PAGE_GENERAL = 347;
inline constexpr int IDD_PAGE_PIECE = 348;
inline constexpr int IDD_PAGE_BOARD = 349;
inline constexpr int IDD_PAGE_PLAYER = 350;
inline constexpr int IDD_PAGE_TREND = 351;
inline constexpr int IDD_PAGE_STATUS = 352;
inline constexpr int IDD_PAGE_BACKGND = 353;
inline constexpr int IDD_PAGE_ENGINE = 354;
inline constexpr int IDD_PAGE_OTHER = 355;
inline constexpr int IDD_NEW_GAME = 358;
inline constexpr int IDD_NEW_GAME_SINGLE = 359;
inline constexpr int IDD_NEW_GAME_LAN = 360;
inline constexpr int IDD_NEW_GAME_LEAGUE = 361;
inline constexpr int IDD_GAME_INFO = 362;
inline constexpr int IDD_LEVEL = 363;
inline constexpr int IDD_ENGINE_CONSOLE = 368;
inline constexpr int IDD_LEAGUE_RESULT = 371;
inline constexpr int IDD_DONATE = 372;
inline constexpr int IDD_ENGINE_DETAIL = 373;
inline constexpr int IDD_WAITING = 389;
inline constexpr int IDD_LEAGUE_INFO = 390;

// ---------------------------------------------------------------------------------------------
// Controls of the main window and its panes
// ---------------------------------------------------------------------------------------------

// The five dockable panes.
inline constexpr int IDC_PANE_PLAYER_TIME = 185;
inline constexpr int IDC_PANE_OPENBOOK = 186;
inline constexpr int IDC_PANE_MANUAL = 187;
inline constexpr int IDC_PANE_THINK_DETAIL = 188;
inline constexpr int IDC_PANE_TREND_CURVE = 189;

// Children of the panes.
inline constexpr int IDC_OPENBOOK_FILTER = 1;
inline constexpr int IDC_OPENBOOK_LIST = 1000;
inline constexpr int IDC_THINK_LIST = 1001;
inline constexpr int IDC_TREND_GRAPH = 1042;
inline constexpr int IDC_MANUAL_GAME_COMBO = 2000;
inline constexpr int IDC_MANUAL_MOVE_LIST = 2001;
inline constexpr int IDC_MANUAL_COMMENT = 2002;
inline constexpr int IDC_IMAGE_STATIC = 65535;

// Status-bar indicators after the message pane.
inline constexpr int ID_INDICATOR_PLAYER = 59142;
inline constexpr int ID_INDICATOR_SCORE = 59143;
inline constexpr int ID_INDICATOR_NPS = 59144;
inline constexpr int ID_INDICATOR_SPARE = 59145;

// The buttons every dialog shares.
inline constexpr int IDC_OK = 1;
inline constexpr int IDC_CANCEL = 2;

// ---------------------------------------------------------------------------------------------
// Ranges of the string tables that no caller names one by one
// ---------------------------------------------------------------------------------------------

// The texts of the menus' popups and items, which the menu descriptions name.
inline constexpr int IDS_MENU_TEXTS_FIRST = 4000;
inline constexpr int IDS_MENU_TEXTS_LAST = 4299;
