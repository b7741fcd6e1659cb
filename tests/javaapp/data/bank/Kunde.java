// Kunde.java : Java-Klassen-Datei
// generiert mit Kavor

import java.util.*;

/**
	Ein Kunde der Bank.
	Führt seine Konten.

 * @author      M. Berger
 * @version     1.0, 12.3.2024
 */

public class Kunde
{
	public static Vector KundeListe = new Vector();

	public String Name;

	public  Kunde()
	{
		KundeListe.addElement(this);
	}

	public void setName(String Name) { this.Name = Name; }
	public String getName() { return Name; }

	public Vector the_Konto = new Vector(); // Type: Konto
	public void addthe_Konto(Konto domObject)
		{
			the_Konto.addElement(domObject);
			domObject.the_Kunde = this;
		}
	public void removethe_Konto(Konto domObject)
		{
			the_Konto.removeElement(domObject);
			domObject.the_Kunde = null;
		}

};
