// Konto.java : Java-Klassen-Datei
// generiert mit Kavor

import java.util.*;

public class Konto
{
	public static Vector KontoListe = new Vector();

	public String Nummer;

	public  Konto()
	{
		KontoListe.addElement(this);
	}

	public void setNummer(String Nummer) { this.Nummer = Nummer; }
	public String getNummer() { return Nummer; }

	public Kunde the_Kunde;
	public void setthe_Kunde(Kunde domObject)
		{
			the_Kunde = domObject;
			domObject.the_Konto.addElement(this);
		}
	public Kunde getthe_Kunde() { return the_Kunde; }

};
