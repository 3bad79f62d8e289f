// Resource identifiers of tktutor.dll.
#pragma once

// Lesson-tree item icons: a lesson, and the lesson being typed.
#define IDI_TK_LESSON 154
#define IDI_TK_ACTIVE_LESSON 155
