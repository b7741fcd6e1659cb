// Konto.H : Header-Datei
// generiert mit Kavor

#ifndef Tamrix__Konto__
#define Tamrix__Konto__

#include "__TYPE__.h"

////////////////////////////////////////////////////
/* Beschreibung von Klasse : Konto

	Ein Bankkonto.
	Führt den Kontostand.
*/

class Konto
{
	public:

		//Operationen
		 Konto();
		~Konto();
		double Einzahlen(double Betrag = 0);
		void setStand(double Init);
		void setNummer(int Init);
		double getStand();
 		int getNummer();
 
		//Attribute
		int Nummer;

	protected:

		//Operationen

		//Attribute

	private:

		//Operationen

		//Attribute
		double Stand;
		/** Beschreibung : 
		Kontostand in Euro
		*/


		//Operationen

		//Attribute

};
#endif // Tamrix__Konto__
