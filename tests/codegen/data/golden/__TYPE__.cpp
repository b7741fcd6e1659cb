// __Type__.cpp : Implementierungsdatei-Datei
// Generiert von Kavor


#include "__TYPE__.h"

