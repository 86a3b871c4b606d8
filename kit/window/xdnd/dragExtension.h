// The drag-and-drop extension that freeglut lacks.
#pragma once

// Gets the dropped paths, their count and the drop point, whose y counts from the bottom edge.
using DropCallback = void (*)(const char* const* paths, int count, int x, int y);

// Makes the current GLUT window take files. If it can't, logs a warning and the window takes none.
void glutDragEventFunc(DropCallback callback);

// GLUT's loop knows nothing of drops, so the idle callback has to ask. Never waits for a source.
void glutPollDragEvents();
