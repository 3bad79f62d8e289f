// Resource identifiers of Tastiro.exe.
#pragma once

// The program icon (windows, notification area, about dialog).
#define IDI_TASTIRO 107

// ---- Results, about and feedback dialogs (DlgResults.rc, DlgAbout.rc) ----
#define IDD_ABOUT 4119
#define IDD_RESULTS 4131
#define IDD_BUGS 4132
#define IDD_LAST_STATISTICS 4133
#define IDD_LAST_TEXT 4134
#define IDD_LAST_INFO 4135

// Results: the tab strip, its tabs, the text page's edit, the pages' frame
// or line, the records button.
#define IDC_RESULTS_TABS 4111
#define IDC_TAB_STATISTIC 4114
#define IDC_TAB_TEXT 4115
#define IDC_TAB_CHARACTERS 4116
#define IDC_LAST_TEXT 4117
#define IDC_PAGE_FRAME 4118
#define IDC_RECORDS 4141

// About.
#define IDC_PRODUCT_NAME 4019
#define IDC_VERSION_LABEL 4021
#define IDC_WEB_LINK 4022
#define IDC_MAIL_LABEL 4023
#define IDC_CONTACT_GROUP 4051
#define IDC_ONLINE_TEST 4054
#define IDC_FEEDBACK 4055
#define IDC_UPDATE 4056
#define IDC_INTERNET_LABEL 4058
#define IDC_TYPING_INSTRUCTIONS 4104
#define IDC_VERSION 4138

// Feedback (the e-mail label shares 4023 with the about dialog's).
#define IDC_BUGS_MESSAGE 4076
#define IDC_BUGS_SYSINFO 4077
#define IDC_BUGS_NAME 4078
#define IDC_BUGS_MAIL 4079
#define IDC_BUGS_INCLUDE 4080
#define IDC_BUGS_SEND 4089
#define IDC_BUGS_NAME_LABEL 4090
#define IDC_BUGS_MESSAGE_LABEL 4091

// ---- The options dialog and its pages ----
#define IDD_OPTIONS 4120
#define IDD_OPT_HOTKEY 4121
#define IDD_OPT_GENERAL 4122
#define IDD_OPT_SKIN 4123
#define IDD_OPT_KEYBOARD 4124
#define IDD_OPT_USERS 4125
#define IDD_OPT_LANGUAGE 4126
#define IDD_OPT_STATISTIC 4129
#define IDD_OPT_SOUND 4130
// The frame: the page tree, the place of the pages, "Restore".
#define IDC_OPT_TREE 4000
#define IDC_OPT_PAGE 4138
#define IDC_OPT_RESTORE 4137
// The places of the three previews (the preview windows 3000, 3001 and
// 3002 are made there).
#define IDC_OPT_TYPING_PLACE 4111
#define IDC_OPT_KEYBOARD_PLACE 4112
#define IDC_OPT_SKIN_PLACE 4113

// ---- First-run wizard and user dialogs (DlgWizard.rc) ----
#define IDD_NEW_USER 4127
#define IDD_SELECT_USER 4128
#define IDD_WIZARD 4142
#define IDD_WIZARD_USER 4143
#define IDD_WIZARD_KEYBOARD 4144
#define IDD_WIZARD_LANGUAGE 4145
#define IDD_WIZARD_VIEW 4146
#define IDD_WIZARD_STATISTICS 4147
// The wizard's buttons; its pages lie over the frame 4138.
#define IDC_WIZARD_NEXT 4112
#define IDC_WIZARD_BACK 4113
#define IDC_WIZARD_PAGES 4138
// Controls of the wizard's pages and the user dialogs.
#define IDC_USER_FROM_WEB 4010
#define IDC_WIZARD_ANIMATION 4013
#define IDC_WIZARD_KEYBOARDS 4015
#define IDC_SELECT_LIST 4026
#define IDC_USER_NICK 4032
#define IDC_USER_NICK_LABEL 4033
#define IDC_USER_FULL_NAME_LABEL 4034
#define IDC_USER_FULL_NAME 4035
#define IDC_USER_DESCRIPTION_LABEL 4036
#define IDC_USER_DESCRIPTION 4037
#define IDC_USER_GROUP 4038
#define IDC_WIZARD_KEYBOARD_LABEL 4039
#define IDC_CURRENT_LABEL 4041
#define IDC_USER_PICTURE 4044
#define IDC_CURRENT_PICTURE 4045
#define IDC_WIZARD_LANGUAGES 4025
#define IDC_WIZARD_WPM 4047
#define IDC_WIZARD_CPM 4049
#define IDC_WIZARD_SPEED_GROUP 4050
#define IDC_USER_BROWSE 4064
#define IDC_WIZARD_ANIMATION_GROUP 4108
#define IDC_USER_PICTURE_PATH 4140
