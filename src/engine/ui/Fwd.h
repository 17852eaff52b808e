/*
 * Declares the widget classes for headers that need just pointers or references.
 */
#pragma once

namespace nestvale::ui {

class Button;
class Grid;
class Label;
class Panel;
class Picture;
class ProgressBar;
class ScrollView;
class Sprite;
class Stack;
class TextInput;
class Toggle;
class Widget;

}  // namespace nestvale::ui
